/*
 * Names the screen edges for a banner with the ad network's own style numbers, so a value converts
 * by a plain cast, and lists their names for EnumInfo.
 */
#pragma once

#include <array>

#include "platform/ads/AdNetworkTypes.h"
#include "platform/core/EnumInfo.h"

namespace Modules::Ads {

// Where a banner shows. The values other than None are the ad network's banner
// show styles.
enum class BannerType : int {
    None = 0,
    Bottom = Platform::ShowStyle::BannerBottom,
    Top = Platform::ShowStyle::BannerTop,
    Left = Platform::ShowStyle::BannerLeft,
    Right = Platform::ShowStyle::BannerRight,
};

// Stops the build if the network's constants ever move, for example if BannerTop were no longer 4.
static_assert(static_cast<int>(BannerType::Bottom) == 2 && static_cast<int>(BannerType::Top) == 4 &&
              static_cast<int>(BannerType::Left) == 8 && static_cast<int>(BannerType::Right) == 16);

}  // namespace Modules::Ads

// Stands outside Modules::Ads because a Platform template cannot be specialised from inside an
// unrelated namespace.
template <>
struct Platform::EnumInfo<Modules::Ads::BannerType> {
    using E = Modules::Ads::BannerType;
    static constexpr std::array members{EnumMember<E>{E::None, "None"}, EnumMember<E>{E::Bottom, "Bottom"},
                                        EnumMember<E>{E::Top, "Top"}, EnumMember<E>{E::Left, "Left"},
                                        EnumMember<E>{E::Right, "Right"}};
};
