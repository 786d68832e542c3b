#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace Modules::DI {

// What DIManager::Resolve gathers: the objects it made or injected, the
// container's bindings, both or neither.
enum class ResolveType : std::int32_t {
    All = -1,
    None = 0,
    Binded = 1,
    Injected = 2,
};

}  // namespace Modules::DI

template <>
struct Platform::EnumInfo<Modules::DI::ResolveType> {
    using E = Modules::DI::ResolveType;
    static constexpr std::array members{EnumMember<E>{E::All, "All"}, EnumMember<E>{E::None, "None"},
                                        EnumMember<E>{E::Binded, "Binded"},
                                        EnumMember<E>{E::Injected, "Injected"}};
};
