#pragma once

#include <cstdint>

#include "platform/engine/FrameClock.h"

namespace Platform {

namespace detail {
// The clock of the current engine, or null; the engine keeps it, so that reading
// the delta time (once per entry of every per-frame list) is two loads, no call.
extern const FrameClock* currentClock;
}  // namespace detail

// Read-only access to the clock of the current engine, for code that runs inside
// a frame. Every value is 0 while no engine exists.
class Time {
public:
    // Scaled seconds of this frame; inside a fixed step, the fixed step's length.
    static float DeltaTime() { return detail::currentClock ? detail::currentClock->deltaTime : 0.0f; }
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    // 0 before the first frame, then 1, 2, ...
    static std::int32_t FrameCount();
    static double TimeSinceStart();
    static double UnscaledTime();
};

}  // namespace Platform
