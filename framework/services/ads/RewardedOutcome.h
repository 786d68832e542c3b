#pragma once

#include <array>

#include "platform/core/EnumInfo.h"

namespace Modules::Ads {

// How a rewarded-video request ended. Only Finished earns the reward.
enum class RewardedOutcome {
    // Watched to the end.
    Finished,
    // No video was loaded when it was asked for.
    NotAvailable,
    // The ad network could not show it.
    FailedToShow,
    // The player closed it before the end.
    ClosedEarly,
    // The loaded video went stale before it could play.
    Expired,
    // A newer rewarded-video request took the ad network's reports over.
    Superseded,
};

}  // namespace Modules::Ads

template <>
struct Platform::EnumInfo<Modules::Ads::RewardedOutcome> {
    using E = Modules::Ads::RewardedOutcome;
    static constexpr std::array members{
        EnumMember<E>{E::Finished, "Finished"},         EnumMember<E>{E::NotAvailable, "NotAvailable"},
        EnumMember<E>{E::FailedToShow, "FailedToShow"}, EnumMember<E>{E::ClosedEarly, "ClosedEarly"},
        EnumMember<E>{E::Expired, "Expired"},           EnumMember<E>{E::Superseded, "Superseded"}};
};
