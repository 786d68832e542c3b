#pragma once

#include <chrono>
#include <optional>

#include "platform/engine/Engine.h"

namespace App {

// How long a frame should last by the engine's settings: with vertical sync
// on, `vSyncCount` refreshes of the display (`refreshRate` per second; 60 when
// the display does not say); with it off, 1 / `targetFrameRate` of a second;
// nothing (as fast as allowed) when neither asks for a pace.
std::optional<std::chrono::nanoseconds> FrameInterval(const Platform::EngineSettings& settings,
                                                      double refreshRate);

// Keeps frames to an interval by sleeping until each frame's deadline. The
// deadlines follow one another at the interval, so short sleeps do not add up
// to drift; a frame that ends past its deadline starts the schedule again from
// now, so one hitch is not followed by a rush of quick frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Waits for the end of the current frame; an empty interval returns at once.
    void Wait(std::optional<std::chrono::nanoseconds> interval);

    // The schedule alone: moves the deadline on for a frame whose work ended
    // at `now`, and gives the moment to sleep until, or nothing when the frame
    // may end at once (no interval, or the deadline has passed).
    std::optional<Clock::time_point> NextWake(Clock::time_point now,
                                              std::optional<std::chrono::nanoseconds> interval);

private:
    std::optional<Clock::time_point> deadline_;
};

}  // namespace App
