#pragma once

#include <memory>
#include <utility>

#include "game/features/dailyrewards/configs/DailyRewardsRemoteInfo.h"
#include "game/features/rewards/models/RewardModel.h"

namespace DailyRewards::Models {

// One card, live: its reward as a model and its record entry, which the remote
// defaults own for the whole run.
class DailyRewardModel {
public:
    DailyRewardModel(const Configs::DailyRewardRemoteInfo& info,
                     std::shared_ptr<Rewards::Models::RewardModel> reward)
        : rewardModel(std::move(reward)), remoteInfo(info) {}

    std::shared_ptr<Rewards::Models::RewardModel> rewardModel;
    const Configs::DailyRewardRemoteInfo& remoteInfo;
};

}  // namespace DailyRewards::Models
