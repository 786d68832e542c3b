#pragma once

#include "framework/core/loop/IUpdatable.h"
#include "framework/core/systems/System.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/PunchComponent.h"
#include "platform/di/Types.h"

namespace Gameplay {

// Punches the scale of every entity whose tap paid out this frame: one punch per
// entity and frame, however many gains the tap granted. A new punch first ends
// the running one with its completion, so the scale is back where it was cached
// before the next punch starts from it.
class CurrencyPunchSystem : public Modules::Systems::System<CurrencyComponent, PunchComponent>,
                            public Modules::Loop::IUpdatable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IUpdatable>;

    // Starts the punches on the current tween driver; `deltaTime` is not used.
    void Update(float deltaTime) override;

protected:
    // Caches the local scale of the punch transform.
    void OnRegistered(CurrencyComponent& currency, PunchComponent& punch) override;

private:
    static void Punch(PunchComponent& punch);
};

}  // namespace Gameplay
