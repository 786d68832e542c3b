#pragma once

#include "framework/core/loop/IUpdatable.h"
#include "framework/core/systems/System.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/VFXComponent.h"
#include "platform/di/Types.h"

namespace Gameplay {

// Plays the particle effect of every entity whose tap paid out this frame, at
// the tap point: one effect per entity and frame, each removed after its
// lifetime in real time (a paused game still clears its effects).
class CurrencyVFXSystem : public Modules::Systems::System<CurrencyComponent, VFXComponent>,
                          public Modules::Loop::IUpdatable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IUpdatable>;

    // Seconds an effect lives before it is destroyed.
    static constexpr float VFX_LIFETIME = 1.5f;

    // Spawns the effects at the scene root; `deltaTime` is not used.
    void Update(float deltaTime) override;

private:
    static void Spawn(const VFXComponent& vfx);
};

}  // namespace Gameplay
