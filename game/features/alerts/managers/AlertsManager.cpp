/*
 * Builds the running alerts from the configuration and passes the start and stop hooks on to them.
 * Copies are made and injected in the constructor, so Construct has run on each before Initialize
 * lets it subscribe. A null config_ marks the case without a configuration, where the list stays
 * empty.
 */
#include "game/features/alerts/managers/AlertsManager.h"

#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/gameplay/signals/ResourceSignal.h"
#include "platform/engine/Log.h"

namespace Alerts::Managers {

AlertsManager::AlertsManager(
    Modules::DI::DIManager& diManager,
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager,
    Modules::Signals::SignalsManager& signalsManager)
    : signalsManager_(signalsManager) {
    if (!configurationsManager.TryGetConfiguration(config_)) {
        Platform::Log::Error(
            "The configuration library holds no AlertsConfigurationSO: the game runs without alerts");
        return;
    }
    for (const auto& configured : config_->AlertControllers()) {
        if (configured == nullptr) {
            continue;
        }
        // The configured alert is a shared const object, so injection, which changes an alert, is
        // done on a copy owned here.
        std::unique_ptr<Controllers::AlertController> alert = configured->Clone();
        diManager.Inject(*alert);
        alerts_.push_back(std::move(alert));
    }
}

void AlertsManager::Initialize() {
    if (config_ == nullptr) {
        // Nothing else declares the tap's outcome signals, and firing an
        // undeclared signal fails: declare them, with no one listening.
        signalsManager_.DeclareSignal<Gameplay::CurrencySignal>();
        signalsManager_.DeclareSignal<Gameplay::ResourceSignal>();
        return;
    }
    for (const auto& alert : alerts_) {
        alert->Initialize();
    }
}

void AlertsManager::Dispose() {
    // Without a configuration the list is empty, so this does nothing.
    for (const auto& alert : alerts_) {
        alert->Dispose();
    }
}

}  // namespace Alerts::Managers
