#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>

#include "app/host/DurationHistogram.h"
#include "app/host/FramePacer.h"
#include "app/host/FrameTimes.h"

namespace {

using namespace std::chrono_literals;
using App::FrameInterval;
using App::FramePacer;
using Platform::EngineSettings;

struct IntervalCase {
    int targetFrameRate;
    int vSyncCount;
    double refreshRate;
    std::optional<std::chrono::nanoseconds> expected;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << "target " << c.targetFrameRate << ", vsync " << c.vSyncCount << ", " << c.refreshRate << " Hz";
}

class FrameIntervals : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(FrameIntervals, FollowVerticalSyncFirstThenTheTargetRate) {
    const IntervalCase& c = GetParam();
    EngineSettings settings;
    settings.targetFrameRate = c.targetFrameRate;
    settings.vSyncCount = c.vSyncCount;
    EXPECT_EQ(FrameInterval(settings, c.refreshRate), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameIntervals,
                         ::testing::Values(
                             // The game's own settings: 60 frames a second, no vertical sync.
                             IntervalCase{60, 0, 144.0, 16'666'667ns},
                             IntervalCase{30, 0, 60.0, 33'333'333ns},
                             // Vertical sync counts refreshes of the display, whatever the target says.
                             IntervalCase{60, 1, 144.0, 6'944'444ns}, IntervalCase{-1, 2, 60.0, 33'333'333ns},
                             // A display that does not tell its rate is taken as 60 Hz.
                             IntervalCase{-1, 1, 0.0, 16'666'667ns}, IntervalCase{-1, 1, -5.0, 16'666'667ns},
                             // Neither asks for a pace: as fast as allowed.
                             IntervalCase{-1, 0, 60.0, std::nullopt},
                             IntervalCase{0, 0, 60.0, std::nullopt}));

TEST(FramePacer, DeadlinesFollowOneAnotherAtTheIntervalWhateverEachFrameCost) {
    FramePacer pacer;
    const auto start = FramePacer::Clock::time_point{} + 1s;
    // The first frame's work ends at `start`; its deadline is one interval on.
    EXPECT_EQ(pacer.NextWake(start, 10ms), start + 10ms);
    // Work that ended early or late (but in time) leaves the schedule alone.
    EXPECT_EQ(pacer.NextWake(start + 13ms, 10ms), start + 20ms);
    EXPECT_EQ(pacer.NextWake(start + 29ms, 10ms), start + 30ms);
}

TEST(FramePacer, AFrameThatEndsPastItsDeadlineStartsTheScheduleAgainFromNow) {
    FramePacer pacer;
    const auto start = FramePacer::Clock::time_point{} + 1s;
    pacer.NextWake(start, 10ms);
    // A hitch: the next deadline (start + 20 ms) has passed; no wait, and no rush after.
    EXPECT_EQ(pacer.NextWake(start + 45ms, 10ms), std::nullopt);
    EXPECT_EQ(pacer.NextWake(start + 47ms, 10ms), start + 55ms);
}

TEST(FramePacer, NoIntervalNeverWaitsAndForgetsTheSchedule) {
    FramePacer pacer;
    const auto start = FramePacer::Clock::time_point{} + 1s;
    pacer.NextWake(start, 10ms);
    EXPECT_EQ(pacer.NextWake(start + 1ms, std::nullopt), std::nullopt);
    // Pacing again starts from the moment it is asked for.
    EXPECT_EQ(pacer.NextWake(start + 50ms, 10ms), start + 60ms);
}

TEST(FramePacer, AChangedIntervalTakesEffectFromTheNextDeadline) {
    FramePacer pacer;
    const auto start = FramePacer::Clock::time_point{} + 1s;
    pacer.NextWake(start, 10ms);
    EXPECT_EQ(pacer.NextWake(start + 5ms, 20ms), start + 30ms);
}

// Within the histogram's resolution of `exact`.
::testing::AssertionResult Near(double actual, double exact) {
    if (std::abs(actual - exact) <= exact * App::DurationHistogram::kResolution) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within 1 % of " << exact;
}

TEST(DurationHistogram, PercentilesTakeTheNearestRankWithinOneBin) {
    App::DurationHistogram histogram;
    for (double value : {5, 1, 4, 2, 3, 10, 9, 8, 7, 6}) {
        histogram.Add(value);
    }
    EXPECT_TRUE(Near(histogram.Percentile(50), 5));
    EXPECT_TRUE(Near(histogram.Percentile(90), 9));
    EXPECT_DOUBLE_EQ(histogram.Percentile(99), 10);
    EXPECT_DOUBLE_EQ(histogram.Percentile(100), 10);
    EXPECT_DOUBLE_EQ(histogram.Percentile(1), 1);
    EXPECT_DOUBLE_EQ(App::DurationHistogram().Percentile(99), 0);
}

TEST(DurationHistogram, ALongRunKeepsExactCountMeanAndLongestAndCloseRanksInFixedBins) {
    App::DurationHistogram histogram;
    const std::size_t bins = histogram.binCount();
    // A million frames: 0.001 ms to 1000 ms in even steps, then one hitch.
    constexpr int kFrames = 1'000'000;
    double sum = 0.0;
    for (int i = 1; i <= kFrames; ++i) {
        const double value = i * 0.001;
        histogram.Add(value);
        sum += value;
    }
    histogram.Add(2500.0);
    EXPECT_EQ(histogram.binCount(), bins) << "the bins do not grow with the samples";
    EXPECT_EQ(histogram.count(), kFrames + 1u);
    EXPECT_NEAR(histogram.mean(), (sum + 2500.0) / (kFrames + 1), 1e-9);
    EXPECT_DOUBLE_EQ(histogram.longest(), 2500.0);
    EXPECT_TRUE(Near(histogram.Percentile(50), 500.0));
    EXPECT_TRUE(Near(histogram.Percentile(99), 990.0));
    EXPECT_TRUE(Near(histogram.Percentile(0.1), 1.0));
}

TEST(DurationHistogram, ValuesBeyondItsRangeLandInTheEndBinsAndAnswerAsTheExtremes) {
    App::DurationHistogram histogram;
    histogram.Add(0.0);
    histogram.Add(-3.0);  // a clock that stepped back counts as no time
    histogram.Add(5.0e6);
    EXPECT_DOUBLE_EQ(histogram.Percentile(1), 0.0);
    EXPECT_DOUBLE_EQ(histogram.Percentile(100), 5.0e6);
    EXPECT_DOUBLE_EQ(histogram.longest(), 5.0e6);
}

TEST(FrameTimes, SummariesGiveMeanPercentileAndLongestInMilliseconds) {
    App::FrameTimes times;
    times.Record(2ms, 16ms);
    times.Record(4ms, 17ms);
    times.Record(12ms, 30ms);
    const App::DurationSummary work = times.work();
    EXPECT_EQ(work.count, 3u);
    EXPECT_DOUBLE_EQ(work.mean, 6.0);
    EXPECT_DOUBLE_EQ(work.longest, 12.0);
    EXPECT_DOUBLE_EQ(times.frames().percentile99, 30.0);
    EXPECT_NE(times.Report(16.7).find("over 3 frames"), std::string::npos);
}

}  // namespace
