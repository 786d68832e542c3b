#pragma once

#include <chrono>
#include <string>

#include "app/host/DurationHistogram.h"

namespace App {

// Times of the frames of a run: the work (stepping the engine, drawing,
// presenting) and the whole frame from start to start (the pace). Each is a
// DurationHistogram, so a run of any length takes the same memory.
class FrameTimes {
public:
    using Duration = std::chrono::steady_clock::duration;

    void Record(Duration work, Duration frame);

    DurationSummary work() const { return work_.Summary(); }
    DurationSummary frames() const { return frames_.Summary(); }

    // A short report against a per-frame budget (16.7 ms for 60 frames a second).
    std::string Report(double budgetMilliseconds) const;

private:
    DurationHistogram work_;
    DurationHistogram frames_;
};

}  // namespace App
