#pragma once

#include <algorithm>
#include <type_traits>

namespace Platform::Serialization {

// An enumeration is stored as its underlying integer, and only the values it
// defines are read back. It lists them with a constexpr function next to it,
// found by argument-dependent lookup:
//
//     enum class TaskState { None = 0, InProgress = 1, Done = 2, Claimed = 3 };
//     constexpr auto DefinedValues(TaskState) {
//         return std::array{TaskState::None, TaskState::InProgress, TaskState::Done, TaskState::Claimed};
//     }
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E value) {
    {DefinedValues(value)};
};

// Whether value is one of the enumeration's listed values.
template <ListedEnum E>
constexpr bool IsDefinedValue(E value) {
    const auto values = DefinedValues(E{});
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

}  // namespace Platform::Serialization
