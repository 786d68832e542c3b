#pragma once

#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/System.h"
#include "game/core/gameplay/components/ActivityComponent.h"
#include "game/core/gameplay/components/IdentityComponent.h"
#include "game/core/gameplay/signals/ActivitySignal.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Gameplay {

// Shows and hides the entities that carry an identity and an activity component
// as the activity signal says: every such entity follows every signal, whatever
// its identity. It declares the signal, so the signal can be fired from the
// first frame on.
class IdentityActivitySystem : public Modules::Systems::System<IdentityComponent, ActivityComponent>,
                               public Platform::DI::IInitializable,
                               public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Signals::SignalsManager&>;

    explicit IdentityActivitySystem(Modules::Signals::SignalsManager& signalsManager);

    // Declares ActivitySignal, then subscribes to it. Throws when it is declared already.
    void Initialize() override;
    // Ends the subscription.
    void Dispose() override;

private:
    void Callback(const ActivitySignal& signal);

    Modules::Signals::SignalsManager& signalsManager_;
};

}  // namespace Gameplay
