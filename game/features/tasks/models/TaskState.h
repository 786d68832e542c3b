#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace Tasks::Models {

// The look of a task row. No task is set to None.
enum class TaskState : std::int32_t {
    None = 0,
    InProgress = 1,
    Done = 2,     // complete, not yet claimed
    Claimed = 3,  // final
};

}  // namespace Tasks::Models

template <>
struct Platform::EnumInfo<Tasks::Models::TaskState> {
    using E = Tasks::Models::TaskState;
    static constexpr std::array members{EnumMember<E>{E::None, "None"},
                                        EnumMember<E>{E::InProgress, "InProgress"},
                                        EnumMember<E>{E::Done, "Done"}, EnumMember<E>{E::Claimed, "Claimed"}};
};
