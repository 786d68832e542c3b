#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace Rewards::Configs {

// What a resource reward does to its resource. Stored as its number.
enum class ResourceRewardType : std::int32_t {
    None = 0,    // nothing: such a reward never applies
    Refill = 1,  // fills the resource to its cap
    Expand = 2,  // raises the cap
};

}  // namespace Rewards::Configs

template <>
struct Platform::EnumInfo<Rewards::Configs::ResourceRewardType> {
    using E = Rewards::Configs::ResourceRewardType;
    static constexpr std::array members{EnumMember<E>{E::None, "None"}, EnumMember<E>{E::Refill, "Refill"},
                                        EnumMember<E>{E::Expand, "Expand"}};
};
