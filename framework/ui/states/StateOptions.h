#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace Modules::States {

// How a state is opened. A flag is present when all of its bits are set, so the
// two combinations act as both of their members.
enum class StateOptions : std::int32_t {
    None = 0,
    ClosePrevious = 1,
    AddToStack = 2,
    LinkWithLastOnStack = 4,
    RemovePreviousFromStack = 8,
    ClosePreviousAndAddToStack = 3,
    CloseAndRemovePreviousFromStack = 9,
};

constexpr StateOptions operator|(StateOptions a, StateOptions b) {
    return static_cast<StateOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// True when every bit of `flag` is set in `options` (None is present in every value).
constexpr bool HasOption(StateOptions options, StateOptions flag) {
    const auto bits = static_cast<std::int32_t>(flag);
    return (static_cast<std::int32_t>(options) & bits) == bits;
}

}  // namespace Modules::States

template <>
struct Platform::EnumInfo<Modules::States::StateOptions> {
    using E = Modules::States::StateOptions;
    static constexpr std::array members{
        EnumMember<E>{E::None, "None"},
        EnumMember<E>{E::ClosePrevious, "ClosePrevious"},
        EnumMember<E>{E::AddToStack, "AddToStack"},
        EnumMember<E>{E::LinkWithLastOnStack, "LinkWithLastOnStack"},
        EnumMember<E>{E::RemovePreviousFromStack, "RemovePreviousFromStack"},
        EnumMember<E>{E::ClosePreviousAndAddToStack, "ClosePreviousAndAddToStack"},
        EnumMember<E>{E::CloseAndRemovePreviousFromStack, "CloseAndRemovePreviousFromStack"},
    };
};
