#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace DailyRewards::Models {

// The look of a card. No card is set to None.
enum class DailyRewardState : std::int32_t {
    None = 0,
    Claimed = 1,       // a past day, or today's claimed
    Available = 2,     // today's, not yet claimed
    NotAvailable = 3,  // a day still to come
};

}  // namespace DailyRewards::Models

template <>
struct Platform::EnumInfo<DailyRewards::Models::DailyRewardState> {
    using E = DailyRewards::Models::DailyRewardState;
    static constexpr std::array members{EnumMember<E>{E::None, "None"}, EnumMember<E>{E::Claimed, "Claimed"},
                                        EnumMember<E>{E::Available, "Available"},
                                        EnumMember<E>{E::NotAvailable, "NotAvailable"}};
};
