#pragma once

#include <cstdint>
#include <tuple>

#include "platform/serialization/Field.h"

namespace DailyRewards::Data {

// The streak's saved record: the streak day and whether that day's card was claimed.
// Stored as {"currentDay", "isClaimed"}.
struct DailyRewardsData {
    std::int32_t currentDay = 0;
    bool isClaimed = false;

    friend bool operator==(const DailyRewardsData&, const DailyRewardsData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"currentDay", &DailyRewardsData::currentDay},
                          Field{"isClaimed", &DailyRewardsData::isClaimed}};
    }
};

}  // namespace DailyRewards::Data
