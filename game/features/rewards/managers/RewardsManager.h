#pragma once

#include <utility>
#include <vector>

#include "game/features/rewards/controllers/RewardController.h"
#include "game/features/rewards/models/RewardModel.h"
#include "platform/di/Types.h"

namespace Rewards::Managers {

// Applies reward models through the controllers the container gave it. The
// controller of a model is the first, in list order, whose marker names exactly
// the model's class: a model of a class derived from a known one finds none.
class RewardsManager {
public:
    using Dependencies = Platform::DI::Types<std::vector<Controllers::RewardController*>>;

    explicit RewardsManager(std::vector<Controllers::RewardController*> controllers)
        : controllers_(std::move(controllers)) {}

    // The controller's result; false, changing nothing, when no controller matches.
    bool TryApply(const Models::RewardModel& rewardModel) const;

    // Whether the controller would apply the model now; false when none matches.
    bool CanApply(const Models::RewardModel& rewardModel) const;

private:
    Controllers::RewardController* FindController(const Models::RewardModel& rewardModel) const;

    std::vector<Controllers::RewardController*> controllers_;  // the container owns them
};

}  // namespace Rewards::Managers
