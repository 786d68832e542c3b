#pragma once

#include <chrono>
#include <cstdint>

#include "framework/core/common/TimeSpan.h"

namespace Game::Time {

// A moment in UTC, to the 100 nanoseconds of a file time.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Modules::TimeSpan>;

// Windows file times: 100-nanosecond intervals since 1601-01-01 00:00 UTC, the form in
// which the game stores moments.
class FileTime final {
public:
    FileTime() = delete;

    // The file time of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UNIX_EPOCH = 116'444'736'000'000'000;
    // The last file time a date can show: 9999-12-31 23:59:59.9999999 UTC.
    static constexpr std::int64_t MAX_VALUE = 2'650'467'743'999'999'999;

    // The current moment, in UTC whatever the device's time zone.
    static UtcTime UtcNow() {
        return std::chrono::time_point_cast<Modules::TimeSpan>(std::chrono::system_clock::now());
    }

    // The file time of `moment`.
    static constexpr std::int64_t FromUtc(UtcTime moment) {
        return moment.time_since_epoch().count() + UNIX_EPOCH;
    }

    // The moment of `fileTime`; false, leaving `moment` alone, for a value outside
    // 0..MAX_VALUE, which names no date.
    static constexpr bool TryToUtc(std::int64_t fileTime, UtcTime& moment) {
        if (fileTime < 0 || fileTime > MAX_VALUE) {
            return false;
        }
        moment = UtcTime(Modules::TimeSpan(fileTime - UNIX_EPOCH));
        return true;
    }
};

}  // namespace Game::Time
