/*
 * Defines advert kinds as single bits that can be combined and tested, together with a table
 * naming the single kinds. The numbers match the ad network's flags, so a cast to int is all that
 * is needed to pass a combination on.
 */
#pragma once

#include <array>

#include "platform/ads/AdNetworkTypes.h"
#include "platform/core/EnumInfo.h"

namespace Modules::Ads {

// Kinds of advert, as flags; the values are the ad network's own.
enum class AdType : int {
    None = 0,
    Interstitial = Platform::AdTypeFlags::Interstitial,
    Banner = Platform::AdTypeFlags::Banner,
    Rewarded = Platform::AdTypeFlags::RewardedVideo,
    Mrec = Platform::AdTypeFlags::Mrec,
};

constexpr AdType operator|(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}
// The result is still an AdType, which does not convert to bool, so compare it with None.
// Interstitial with Rewarded is 5; masking with Rewarded gives 4, masking with Banner gives None.
constexpr AdType operator&(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<int>(a) & static_cast<int>(b));
}

// Every kind at once.
inline constexpr AdType ALL_AD_TYPES =
    AdType::Interstitial | AdType::Banner | AdType::Rewarded | AdType::Mrec;

static_assert(static_cast<int>(AdType::Interstitial) == 1 && static_cast<int>(AdType::Banner) == 2 &&
              static_cast<int>(AdType::Rewarded) == 4 && static_cast<int>(AdType::Mrec) == 8);

}  // namespace Modules::Ads

template <>
struct Platform::EnumInfo<Modules::Ads::AdType> {
    using E = Modules::Ads::AdType;
    static constexpr std::array members{
        EnumMember<E>{E::None, "None"}, EnumMember<E>{E::Interstitial, "Interstitial"},
        EnumMember<E>{E::Banner, "Banner"}, EnumMember<E>{E::Rewarded, "Rewarded"},
        EnumMember<E>{E::Mrec, "Mrec"}};
};
