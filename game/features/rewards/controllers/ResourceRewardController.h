#pragma once

#include "game/features/rewards/attributes/RewardAttribute.h"
#include "game/features/rewards/controllers/RewardController.h"
#include "game/features/rewards/models/ResourceRewardModel.h"
#include "platform/di/Types.h"

namespace Player::Controllers {
class PlayerCurrencyController;
}
namespace Player::Managers {
class PlayerManager;
}

namespace Rewards::Controllers {

// Grants resource rewards: a refill fills the wallet's resource to its cap, an
// enlargement raises the cap by the reward amount's `max` (creating the resource
// full at that amount when the wallet lacks it); a reward of type None does nothing.
class ResourceRewardController : public RewardController {
public:
    using Dependencies = Platform::DI::Types<Player::Managers::PlayerManager&>;

    static inline const Attributes::RewardAttribute reward{typeid(Models::ResourceRewardModel)};

    // Takes the wallet from the player facade; without one nothing ever applies.
    explicit ResourceRewardController(Player::Managers::PlayerManager& playerManager);

    // Applies the reward by its type (the wallet saves and raises its event). False
    // for another kind of model, a refill of a resource the wallet does not hold, and
    // a reward of type None.
    bool TryApply(const Models::RewardModel& model) override;
    // A refill when the wallet holds the resource, an enlargement always, None never.
    bool CanApply(const Models::RewardModel& model) const override;

    const Attributes::RewardAttribute* Attribute() const override { return &reward; }

private:
    bool HoldsResource(const Models::ResourceRewardModel& model) const;

    Player::Controllers::PlayerCurrencyController* playerCurrencyController_ = nullptr;
};

}  // namespace Rewards::Controllers
