#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "game/core/common/keys/RemoteKeys.h"
#include "game/features/rewards/configs/RewardEntry.h"
#include "platform/serialization/Field.h"

namespace DailyRewards::Configs {

// One card of the streak: the streak day on which it can be claimed and its reward.
// Stored as {"day", "reward": reward or null}.
struct DailyRewardRemoteInfo {
    std::int32_t day = 0;
    Rewards::Configs::RewardEntry reward;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"day", &DailyRewardRemoteInfo::day},
                          Field{"reward", &DailyRewardRemoteInfo::reward}};
    }
};

// The streak's remote settings: the cards, in strip order. A null element reads as
// an empty slot, which gets no card.
struct DailyRewardsRemoteInfo {
    static constexpr Modules::Remote::Attributes::AddToRemoteAttribute addToRemote{
        Common::Keys::RemoteKeys::DAILY_REWARDS_REMOTE_KEY};
    // The tag that names the record's class in the remote library.
    static constexpr std::string_view TYPE_TAG = "DailyRewardsRemoteInfo";

    std::vector<std::optional<DailyRewardRemoteInfo>> infos;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"infos", &DailyRewardsRemoteInfo::infos}};
    }
};

}  // namespace DailyRewards::Configs
