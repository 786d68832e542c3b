#pragma once

#include "game/features/rewards/attributes/RewardAttribute.h"
#include "game/features/rewards/controllers/RewardController.h"
#include "game/features/rewards/models/CurrencyRewardModel.h"
#include "platform/di/Types.h"

namespace Player::Controllers {
class PlayerCurrencyController;
}
namespace Player::Managers {
class PlayerManager;
}

namespace Rewards::Controllers {

// Grants currency rewards: adds the reward's amount to the wallet's balance.
class CurrencyRewardController : public RewardController {
public:
    using Dependencies = Platform::DI::Types<Player::Managers::PlayerManager&>;

    static inline const Attributes::RewardAttribute reward{typeid(Models::CurrencyRewardModel)};

    // Takes the wallet from the player facade; without one nothing ever applies.
    explicit CurrencyRewardController(Player::Managers::PlayerManager& playerManager);

    // Adds the amount (the wallet saves and raises its event); false for another kind
    // of model or a currency the wallet refuses.
    bool TryApply(const Models::RewardModel& model) override;
    // True for a currency reward, whatever the balance.
    bool CanApply(const Models::RewardModel& model) const override;

    const Attributes::RewardAttribute* Attribute() const override { return &reward; }

private:
    Player::Controllers::PlayerCurrencyController* playerCurrencyController_ = nullptr;
};

}  // namespace Rewards::Controllers
