// The game's clock: the local calendar date of a UTC moment under the device's zone,
// daylight-saving rules included.

#include "game/core/game/time/GameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>

#include "support/ScopedEnvironment.h"

namespace {

using Game::Time::GameClock;
using Game::Time::UtcTime;
using namespace std::chrono;

// Checks how GameClock turns UTC moments into local dates, counts the days between two of them and
// finds the current moment. Utc builds the moments from calendar parts, and a table pairs each
// with a zone and the date expected there. The zone is state of the whole process, so a test sets
// TZ, calls tzset to make the C library read it, and only then asks the clock.
UtcTime Utc(year_month_day date, hours hour, minutes minute = minutes(0)) {
    return UtcTime(sys_days(date).time_since_epoch() + hour + minute);
}

// The name also becomes the suffix of the generated test, so it must be unique and made of letters
// and digits.
struct LocalDateCase {
    const char* name;
    const char* zone;  // a POSIX TZ rule, so no zone database is needed
    UtcTime moment;
    year_month_day localDate;
};
// gtest finds this by the argument's type, so it has to stay in the struct's namespace; failures
// then show the case's name instead of raw bytes.
void PrintTo(const LocalDateCase& test, std::ostream* out) {
    *out << test.name;
}

class LocalDateTest : public ::testing::TestWithParam<LocalDateCase> {};

TEST_P(LocalDateTest, TheLocalDateFollowsTheZonesRulesForThatMoment) {
    const LocalDateCase& test = GetParam();
    Testing::ScopedEnvironment zone("TZ", test.zone);
    ::tzset();
    EXPECT_EQ(GameClock().LocalDate(test.moment), test.localDate);
    ::tzset();
}

// New York: UTC-5 in winter, UTC-4 from the second Sunday of March (10 March 2024).
constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";

// POSIX offsets are what is added to local time to reach UTC, so zones east of it are negative:
// "<+03>-3" turns 23:00 UTC into 02:00 the next day. For New York, 04:30 UTC is 23:30 of the day
// before under EST but 00:30 of the same day under EDT.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalDateTest,
    ::testing::Values(
        LocalDateCase{"UtcIsTheUtcDate", "UTC0", Utc(2024y / March / 9, hours(23), minutes(59)),
                      2024y / March / 9},
        LocalDateCase{"EastOfUtcMovesOnEarly", "<+03>-3", Utc(2024y / March / 9, hours(23)),
                      2024y / March / 10},
        LocalDateCase{"WestOfUtcStaysBehind", "<-05>5", Utc(2024y / March / 10, hours(1)), 2024y / March / 9},
        // 03:30 UTC is 22:30 on the 9th under EST (-5) but 23:30 under EDT (-4): the
        // summer rule matters only after its change.
        LocalDateCase{"BeforeTheSummerChange", NEW_YORK, Utc(2024y / March / 10, hours(4), minutes(30)),
                      2024y / March / 9},
        LocalDateCase{"AfterTheSummerChangeMidnightComesAnHourEarlier", NEW_YORK,
                      Utc(2024y / July / 10, hours(4), minutes(30)), 2024y / July / 10},
        LocalDateCase{"InWinterTheSameUtcHourIsTheDayBefore", NEW_YORK,
                      Utc(2024y / January / 10, hours(4), minutes(30)), 2024y / January / 9},
        LocalDateCase{"YearEnd", "<+03>-3", Utc(2023y / December / 31, hours(22)), 2024y / January / 1}),
    [](const ::testing::TestParamInfo<LocalDateCase>& test) { return std::string(test.param.name); });

TEST(GameClock, DaysBetweenCountsCalendarDatesNotTwentyFourHourSpans) {
    Testing::ScopedEnvironment zone("TZ", "UTC0");
    ::tzset();
    const GameClock clock;
    // Two hours apart but across midnight, which counts as one day; the 22 hours within a single
    // date below count as none.
    EXPECT_EQ(clock.LocalDaysBetween(Utc(2024y / March / 9, hours(23)), Utc(2024y / March / 10, hours(1))),
              1);
    EXPECT_EQ(clock.LocalDaysBetween(Utc(2024y / March / 9, hours(1)), Utc(2024y / March / 9, hours(23))), 0);
    EXPECT_EQ(
        clock.LocalDaysBetween(Utc(2024y / January / 31, hours(12)), Utc(2024y / February / 1, hours(1))), 1);
    // With the later moment first the count is negative.
    EXPECT_EQ(clock.LocalDaysBetween(Utc(2024y / March / 10, hours(1)), Utc(2024y / March / 9, hours(1))),
              -1);
    ::tzset();
}

TEST(GameClock, TheCurrentMomentComesFromTheInjectedSourceOrTheDevice) {
    const UtcTime pinned = Utc(2024y / March / 9, hours(8));
    EXPECT_EQ(GameClock([&] { return pinned; }).UtcNow(), pinned);
    // The second of slack keeps the cast to the coarser TimeSpan, or a small difference between
    // clock readings, from failing the comparison.
    const auto before = system_clock::now() - seconds(1);
    EXPECT_GE(GameClock().UtcNow(), time_point_cast<Modules::TimeSpan>(before));
}

}  // namespace
