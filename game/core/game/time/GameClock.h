#pragma once

#include <chrono>
#include <functional>

#include "game/core/game/time/FileTime.h"

namespace Game::Time {

// The game's clock: the current moment in UTC, and the calendar date that any moment
// falls on in the device's local time zone. The local date follows the zone's rules
// for the moment given (daylight-saving changes included), as the C library knows
// them from TZ, so one fixed offset never stands in for it. Tests pin the moment
// through the constructor and the zone through TZ.
class GameClock {
public:
    using NowSource = std::function<UtcTime()>;

    // The device's clock.
    GameClock();
    // A clock whose current moment is what `now` gives; the device's when empty.
    explicit GameClock(NowSource now);

    // The current moment, in UTC whatever the device's time zone.
    UtcTime UtcNow() const;

    // The local calendar date of `moment`. A moment the C library cannot place
    // (outside its range) gives its UTC date instead.
    std::chrono::year_month_day LocalDate(UtcTime moment) const;

    // Whole calendar days from the local date of `from` to that of `to`; negative when
    // `to` falls on an earlier date.
    int LocalDaysBetween(UtcTime from, UtcTime to) const;

private:
    NowSource now_;
};

}  // namespace Game::Time
