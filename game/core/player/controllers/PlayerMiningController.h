#pragma once

#include "framework/core/common/Tick.h"
#include "framework/core/loop/IUpdatable.h"
#include "game/core/player/configs/PlayerMiningRemoteInfo.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// Timed mining: once a second it runs every remote mining recipe, in order. A recipe
// pays its costs in whole amounts and, when its currency and resource costs were all
// paid, produces its gains as configured. Costs paid before a refusal are not given
// back. Nothing is mined while the game is closed.
class PlayerMiningController : public Modules::Loop::IUpdatable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IUpdatable>;
    using Dependencies = Platform::DI::Types<PlayerCurrencyController&, const PlayerRemoteController&>;

    // The interval between two mining steps, in seconds.
    static constexpr float MINING_INTERVAL = 1.0f;

    PlayerMiningController(PlayerCurrencyController& playerCurrencyController,
                           const PlayerRemoteController& playerRemoteController);

    // Runs the recipes when the interval has passed. `deltaTime` is not used: the timer
    // reads the engine's frame time itself.
    void Update(float deltaTime) override;

private:
    void Run(const Configs::PlayerMiningRemoteInfo& recipe);

    Modules::Common::Tick tick_{MINING_INTERVAL};
    PlayerCurrencyController& playerCurrencyController_;
    const PlayerRemoteController& playerRemoteController_;
};

}  // namespace Player::Controllers
