#pragma once

#include <cstdint>

namespace Modules::Loop {

// The lists of the loop manager that an updatable joins. A set of flags: any
// combination is allowed, and None joins no list.
enum class UpdateType : std::int32_t {
    None = 0,
    // Called once every frame, with the frame's delta time.
    PerFrame = 1,
    // Called once every fixed time step, with the fixed step's length.
    FixedStep = 2,
    // Called after all per-frame work of the frame, with the frame's delta time.
    AfterFrame = 4,
};

constexpr UpdateType operator|(UpdateType a, UpdateType b) {
    return static_cast<UpdateType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr UpdateType operator&(UpdateType a, UpdateType b) {
    return static_cast<UpdateType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr UpdateType operator^(UpdateType a, UpdateType b) {
    return static_cast<UpdateType>(static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b));
}

constexpr UpdateType operator~(UpdateType a) {
    return static_cast<UpdateType>(~static_cast<std::int32_t>(a));
}

constexpr UpdateType& operator|=(UpdateType& a, UpdateType b) {
    return a = a | b;
}
constexpr UpdateType& operator&=(UpdateType& a, UpdateType b) {
    return a = a & b;
}
constexpr UpdateType& operator^=(UpdateType& a, UpdateType b) {
    return a = a ^ b;
}

}  // namespace Modules::Loop
