#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform {

// One declared member of an enumeration: its value and its name as written.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// C++ cannot list an enumeration's members, so every enumeration that is stored,
// read from data or walked member by member describes itself once:
//
//   template <> struct Platform::EnumInfo<Color> {
//       static constexpr std::array members{EnumMember<Color>{Color::Red, "Red"}, ...};
//   };
//
// The members are listed in declaration order.
template <class E>
struct EnumInfo;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::members;
};

// The declared members, in declaration order.
template <DescribedEnum E>
constexpr const auto& EnumMembers() {
    return EnumInfo<E>::members;
}

// True when `raw` is the value of a declared member.
template <DescribedEnum E>
constexpr bool IsDefinedEnumValue(std::underlying_type_t<E> raw) {
    for (const auto& member : EnumInfo<E>::members) {
        if (static_cast<std::underlying_type_t<E>>(member.value) == raw) {
            return true;
        }
    }
    return false;
}

// The member whose value is `raw`, or nothing when no declared member has it.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromUnderlying(std::underlying_type_t<E> raw) {
    if (!IsDefinedEnumValue<E>(raw)) {
        return std::nullopt;
    }
    return static_cast<E>(raw);
}

// The declared name of `value`; the empty text for a value no member has.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumInfo<E>::members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

}  // namespace Platform
