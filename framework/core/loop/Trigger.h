#pragma once

#include <cstdint>
#include <utility>

#include "framework/core/loop/LoopManager.h"

namespace Modules::Loop {

// Frame-scoped flags, tested every frame at the cost of an integer compare.
//
// Trigger<> (plain): set by Invoke for the rest of the engine frame in which it
// was set. Trigger<T>: carries a value, set until the end of the after-frame
// pass of the frame in which it was invoked.
template <class T = void>
class Trigger {
public:
    // Stores `value` and sets the trigger until the end of this frame's
    // after-frame pass (invoked during that pass: until its end).
    void Invoke(T value) {
        value_ = std::move(value);
        frameCount_ = LoopManager::FramesCount();
        resetCount_ = LoopManager::ResetCount();
    }

    // Gives the stored value (also when not set; a default T before the first
    // Invoke) and tells whether the trigger is set. A trigger never invoked, or
    // invoked under a loop manager that has since been destroyed, is not set.
    bool IsTriggered(T& value) const {
        value = value_;
        return frameCount_ >= LoopManager::FramesCount() && resetCount_ == LoopManager::ResetCount();
    }

private:
    std::int32_t frameCount_ = -1;
    std::uint64_t resetCount_ = 0;
    T value_{};
};

template <>
class Trigger<void> {
public:
    // Sets the trigger for the rest of the current engine frame and `frames`
    // frames more (the frame number saturates instead of overflowing).
    void Invoke(std::int32_t frames = 0);

    // True while the engine's frame number has not passed the last frame set.
    // A trigger never invoked reads set only in frame 0, before the engine's
    // first step, so no frame's update ever sees it set.
    explicit operator bool() const;

private:
    std::int32_t frameCount_ = 0;
};

}  // namespace Modules::Loop
