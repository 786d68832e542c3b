/*
 * Checks how a time span is written as separated numbers, from days down to milliseconds. Each
 * table row sets every option of ToTimeFormat and gives the exact text, so the rows also show how
 * the options affect each other. The first table holds ordinary results and the second holds
 * limits, negative spans and overflow. The last test leaves arguments out to pin their defaults.
 */
#include "framework/core/extensions/TimeExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using Modules::TimeSpan;
using Modules::CommonModule::Extensions::TimeConvert;
using Modules::CommonModule::Extensions::TimeExtensions;
using namespace std::chrono_literals;

// Used as a depth that cuts nothing off, since there are just five units.
constexpr std::int32_t Unlimited = std::numeric_limits<std::int32_t>::max();

// Adds the parts into one span, so they need not stay in their usual ranges: 90 seconds and 1
// minute 30 seconds give the same result.
TimeSpan Span(int days, int hours, int minutes, int seconds, int milliseconds) {
    return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds) + std::chrono::milliseconds(milliseconds);
}

// The rows fill these fields by position, so a change of their order must be made in every row
// too.
struct FormatCase {
    // Becomes part of the test's name, so it must be unique in its table and hold no spaces or
    // punctuation.
    const char* name;
    TimeSpan span;
    TimeConvert convertType;
    bool useLetters;
    char separator;
    // Units that may be written as zero even when no larger unit has been written. After a larger
    // one, zeros are written anyway: 5 minutes with None gives "05:00:00".
    TimeConvert allowZero;
    // How many units may be used, counted from the largest; zero or less gives empty text.
    std::int32_t depth;
    // Units that show the whole span rather than the remainder left by larger units: 1 day 2 hours
    // gives 26 total hours.
    TimeConvert totalValues;
    std::string expected;
};

class ToTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ToTimeFormatTest, WritesTheUnitsAsAsked) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(TimeExtensions::ToTimeFormat(c.span, c.convertType, c.useLetters, c.separator, c.allowZero,
                                           c.depth, c.totalValues),
              c.expected);
}

constexpr TimeConvert All = TimeConvert::All;
constexpr TimeConvert None = TimeConvert::None;

// Numbers are padded to two digits but never cut, so 4 ms is "04" and 250 ms stays "250". In
// UnwrittenDaysCountAgainstDepth, the day uses one of the two levels although it is not asked for;
// the hours use the other, and the minutes are dropped. In LettersDepthTwo, the days are zero and
// not allowed as zeros, so they use no level.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, ToTimeFormatTest,
    ::testing::Values(
        FormatCase{"Defaults", Span(0, 1, 2, 3, 4), All, false, ':', All, Unlimited, None, "00:01:02:03:04"},
        FormatCase{"LettersWithoutZeros", Span(0, 1, 2, 3, 4), All, true, ':', None, Unlimited, None,
                   "01h:02m:03s:04ms"},
        FormatCase{"LettersDepthTwo", Span(0, 1, 2, 3, 4), All, true, ':', None, 2, None, "01h:02m"},
        FormatCase{"ZerosAfterALargerUnit", Span(0, 0, 5, 0, 0), All, false, ':', None, Unlimited, None,
                   "05:00:00"},
        FormatCase{"MinutesAndSecondsOnly", Span(0, 0, 5, 0, 0), TimeConvert::Minutes | TimeConvert::Seconds,
                   false, ':', None, Unlimited, None, "05:00"},
        FormatCase{"UnwrittenDaysCountAgainstDepth", Span(1, 2, 3, 4, 5),
                   TimeConvert::Hours | TimeConvert::Minutes, false, ':', None, 2, None, "02"},
        FormatCase{"TotalHours", Span(1, 2, 0, 0, 0), TimeConvert::Hours | TimeConvert::Minutes, false, ':',
                   None, Unlimited, TimeConvert::Hours, "26:00"},
        FormatCase{"SpaceSeparator", Span(0, 0, 0, 7, 250), All, true, ' ', None, Unlimited, None,
                   "07s 250ms"},
        FormatCase{"ZeroSpanWithoutZeros", TimeSpan::zero(), All, false, ':', None, Unlimited, None, ""},
        FormatCase{"ZeroSpanDefaults", TimeSpan::zero(), All, false, ':', All, Unlimited, None,
                   "00:00:00:00:00"}),
    [](const auto& test) { return std::string(test.param.name); });

// Without allowed zeros, a part counts only when it is above zero, so a negative span gives empty
// text. With them, each part carries its own sign. Total minutes are 2 * 60 + 5 = 125, with 30
// seconds left over. A total too large for 32 bits is clamped and does not wrap.
INSTANTIATE_TEST_SUITE_P(
    Edges, ToTimeFormatTest,
    ::testing::Values(
        FormatCase{"DepthZero", Span(1, 2, 3, 4, 5), All, false, ':', All, 0, None, ""},
        FormatCase{"NegativeDepth", Span(1, 2, 3, 4, 5), All, false, ':', All, -3, None, ""},
        FormatCase{"ThreeDigitDays", Span(123, 4, 0, 0, 0), TimeConvert::Days | TimeConvert::Hours, true, ' ',
                   None, Unlimited, None, "123d 04h"},
        FormatCase{"NegativeSpanHasNegativeParts", -Span(0, 1, 2, 0, 0),
                   TimeConvert::Hours | TimeConvert::Minutes, false, ':', All, Unlimited, None, "-01:-02"},
        FormatCase{"NegativeSpanWithoutZerosShowsNothing", -Span(0, 1, 2, 0, 0), All, false, ':', None,
                   Unlimited, None, ""},
        FormatCase{"TotalMinutes", Span(0, 2, 5, 30, 0), TimeConvert::Minutes | TimeConvert::Seconds, false,
                   ':', None, Unlimited, TimeConvert::Minutes, "125:30"},
        FormatCase{"TotalMillisecondsBeyond32BitsIsHeldAtTheLargest",
                   TimeSpan(std::numeric_limits<std::int64_t>::max()), TimeConvert::Milliseconds, false, ':',
                   All, Unlimited, TimeConvert::Milliseconds, "2147483647"},
        FormatCase{"SubMillisecondTicksAreDropped", TimeSpan(9'999), All, false, ':', None, Unlimited, None,
                   ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TimeExtensionsTest, TheDefaultsWriteEveryUnitWithColons) {
    EXPECT_EQ(TimeExtensions::ToTimeFormat(Span(2, 3, 4, 5, 6)), "02:03:04:05:06");
    // 90 seconds splits into 1 minute and 30 seconds, because no total values are asked for by
    // default.
    EXPECT_EQ(TimeExtensions::ToTimeFormat(90s, TimeConvert::Minutes | TimeConvert::Seconds), "01:30");
}

}  // namespace
