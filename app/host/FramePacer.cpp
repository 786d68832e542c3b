/*
 * Turns the engine's settings into a frame length and sleeps to keep it; NextWake works out the
 * schedule from the time it is given, and Wait adds the real clock and the sleep.
 */
#include "app/host/FramePacer.h"

#include <cmath>
#include <thread>

namespace App {
namespace {

constexpr double kAssumedRefreshRate = 60.0;

std::chrono::nanoseconds Seconds(double seconds) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(seconds * 1e9)));
}

}  // namespace

std::optional<std::chrono::nanoseconds> FrameInterval(const Platform::EngineSettings& settings,
                                                      double refreshRate) {
    // Vertical sync wins when both settings are positive: a count of 2 at 60 Hz gives about 33.3
    // ms.
    if (settings.vSyncCount > 0) {
        const double rate =
            std::isfinite(refreshRate) && refreshRate > 0.0 ? refreshRate : kAssumedRefreshRate;
        return Seconds(settings.vSyncCount / rate);
    }
    if (settings.targetFrameRate > 0) {
        return Seconds(1.0 / settings.targetFrameRate);
    }
    return std::nullopt;
}

void FramePacer::Wait(std::optional<std::chrono::nanoseconds> interval) {
    if (const auto wake = NextWake(Clock::now(), interval)) {
        std::this_thread::sleep_until(*wake);
    }
}

std::optional<FramePacer::Clock::time_point> FramePacer::NextWake(
    Clock::time_point now, std::optional<std::chrono::nanoseconds> interval) {
    if (!interval) {
        deadline_.reset();
        return std::nullopt;
    }
    if (!deadline_) {
        deadline_ = now;
    }
    *deadline_ += *interval;
    // With 10 ms frames and a deadline of 110, a now of 107 sleeps 3 ms, while 112 restarts from
    // 112 and makes the next deadline 122.
    if (*deadline_ <= now) {
        deadline_ = now;
        return std::nullopt;
    }
    return deadline_;
}

}  // namespace App
