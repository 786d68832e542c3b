#pragma once

#include <memory>
#include <vector>

#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "game/features/alerts/configs/AlertsConfigurationSO.h"
#include "game/features/alerts/controllers/AlertController.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Alerts::Managers {

// Runs the alerts of the alerts configuration: when it is made, it copies
// every configured alert and has the container inject each copy, in the
// configuration's order; its initialise and dispose hooks then run theirs in
// that order.
//
// Without an alerts configuration in the library it logs an error and runs no
// alert; it then declares the tap's outcome signals itself, so that the taps
// still work.
class AlertsManager final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::DI::DIManager&,
                                             const Modules::Configurations::Managers::ConfigurationsManager&,
                                             Modules::Signals::SignalsManager&>;

    AlertsManager(Modules::DI::DIManager& diManager,
                  const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager,
                  Modules::Signals::SignalsManager& signalsManager);
    AlertsManager(const AlertsManager&) = delete;
    AlertsManager& operator=(const AlertsManager&) = delete;

    // Initialize of every alert, in order.
    void Initialize() override;
    // Dispose of every alert, in order.
    void Dispose() override;

    // The configuration in use; null when the library has none.
    const Configs::AlertsConfigurationSO* Config() const { return config_; }
    // The running alerts, in the configuration's order.
    const std::vector<std::unique_ptr<Controllers::AlertController>>& Alerts() const { return alerts_; }

private:
    const Configs::AlertsConfigurationSO* config_ = nullptr;
    Modules::Signals::SignalsManager& signalsManager_;
    std::vector<std::unique_ptr<Controllers::AlertController>> alerts_;
};

}  // namespace Alerts::Managers
