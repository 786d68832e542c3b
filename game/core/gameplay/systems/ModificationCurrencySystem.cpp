#include "game/core/gameplay/systems/ModificationCurrencySystem.h"

namespace Gameplay {

ModificationCurrencySystem::ModificationCurrencySystem(Modules::Signals::SignalsManager& signalsManager)
    : signalsManager_(signalsManager) {}

ModificationCurrencySystem::~ModificationCurrencySystem() {
    if (subscribed_) {
        signalsManager_.Unsubscribe<Modifications::Signals::BoostSignal>(
            *this, &ModificationCurrencySystem::Callback);
    }
}

void ModificationCurrencySystem::Initialize() {
    signalsManager_.Subscribe<Modifications::Signals::BoostSignal>(*this,
                                                                   &ModificationCurrencySystem::Callback);
    subscribed_ = true;
}

void ModificationCurrencySystem::Callback(const Modifications::Signals::BoostSignal& /*signal*/) {
    // Boosts do not act on the tap: every entity's costs and gains stay as the
    // editor set them.
}

}  // namespace Gameplay
