/*
 * Passes the flag of each activity signal on to the matching entities; Initialize opens the
 * subscription that runs Callback, and Dispose closes it by naming the same object and method.
 */
#include "game/core/gameplay/systems/IdentityActivitySystem.h"

namespace Gameplay {

IdentityActivitySystem::IdentityActivitySystem(Modules::Signals::SignalsManager& signalsManager)
    : signalsManager_(signalsManager) {}

void IdentityActivitySystem::Initialize() {
    // The declaration comes first, since subscribing to an undeclared signal is an error.
    signalsManager_.DeclareSignal<ActivitySignal>();
    signalsManager_.Subscribe<ActivitySignal>(*this, &IdentityActivitySystem::Callback);
}

void IdentityActivitySystem::Dispose() {
    signalsManager_.Unsubscribe<ActivitySignal>(*this, &IdentityActivitySystem::Callback);
}

void IdentityActivitySystem::Callback(const ActivitySignal& signal) {
    for (const auto& archetype : archetypes()) {
        archetype.item2().SetIsActive(signal.isActive);
    }
}

}  // namespace Gameplay
