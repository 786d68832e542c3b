/*
 * Supplies the current moment from an injected source or the system, and turns moments into local
 * calendar dates through the C library.
 */
#include "game/core/game/time/GameClock.h"

#include <ctime>
#include <utility>

namespace Game::Time {

GameClock::GameClock() : GameClock(NowSource()) {}

GameClock::GameClock(NowSource now) : now_(std::move(now)) {}

UtcTime GameClock::UtcNow() const {
    return now_ ? now_() : FileTime::UtcNow();
}

std::chrono::year_month_day GameClock::LocalDate(UtcTime moment) const {
    using namespace std::chrono;
    // Rounds down, not toward zero: half a second before 1970 becomes -1, which keeps it on the
    // earlier date.
    const sys_seconds seconds = floor<std::chrono::seconds>(moment);
    const std::time_t time = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm local{};
    ::tzset();  // the zone as TZ names it now
    if (::localtime_r(&time, &local) == nullptr) {
        return year_month_day(floor<days>(seconds));
    }
    // The C library counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return year_month_day(year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                          day(static_cast<unsigned>(local.tm_mday)));
}

int GameClock::LocalDaysBetween(UtcTime from, UtcTime to) const {
    // Subtracting dates, not moments, makes 23:59 to 00:01 the next day count as 1.
    const auto difference = std::chrono::sys_days(LocalDate(to)) - std::chrono::sys_days(LocalDate(from));
    return static_cast<int>(difference.count());
}

}  // namespace Game::Time
