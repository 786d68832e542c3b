/*
 * Runs timers through the loop and records their reports: ticks in milliseconds, and the number of
 * the frame in which the end came. An update ticks as long as the target had not been reached
 * before it; the update after the one that reaches the target reports the end and takes the timer
 * out of the loop. The tests pin down this sequence for both directions, the rounding of a step to
 * milliseconds, and what an end handler may do to its own timer: stop, remove, restart or destroy
 * it.
 */
#include "framework/core/loop/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"
#include "framework/core/loop/LoopExtensions.h"
#include "platform/core/Event.h"
#include "support/LoopFixture.h"

namespace {

using LoopTesting::Recorder;
using Modules::TimeSpan;
using Modules::Loop::LoopExtensions;
using Modules::Loop::Timer;

// One count of a TimeSpan is 100 ns, so 10'000 of them make a millisecond.
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// The integer division drops anything below a millisecond. Nothing is lost here, because the spans
// used are whole milliseconds and timers move in whole milliseconds.
std::int64_t Milliseconds(TimeSpan span) {
    return span.count() / kTicksPerMillisecond;
}

class TimerTest : public Support::LoopTest {
protected:
    TimerTest() {
        // Long frames without fixed steps, so a step of 0.4 s is not cut short.
        engine.clock().maximumDeltaTime = 10.0f;
        engine.clock().fixedDeltaTime = 0.0f;
    }

    // A timer whose reports go to `ticks` (in milliseconds) and `ends` (the
    // number of the frame in which the end came).
    std::unique_ptr<Timer> MakeTimer(TimeSpan span, bool isBackward) {
        return std::make_unique<Timer>(
            span, isBackward, [this](TimeSpan current) { ticks.push_back(Milliseconds(current)); },
            [this] { ends.push_back(frame); });
    }

    // The number goes up before the step, so an end in the first stepped frame is recorded as 1.
    void StepFrames(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Step(1, seconds);
        }
    }

    std::vector<std::int64_t> ticks;
    std::vector<int> ends;
    int frame = 0;
};

struct CountCase {
    const char* name;
    bool isBackward;
    std::vector<std::int64_t> ticks;
};

void PrintTo(const CountCase& count, std::ostream* out) {
    *out << count.name;
}

class TimerCounts : public TimerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TimerCounts, AOneSecondTimerInStepsOfPointFourTicksThriceAndEndsOnTheFourthUpdate) {
    auto timer = MakeTimer(std::chrono::seconds(1), GetParam().isBackward);
    LoopExtensions::Start(*timer);

    // The third update passes the target and the fourth reports the end. Two more frames show that
    // nothing is reported after that.
    StepFrames(6, 0.4f);
    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_EQ(ends, (std::vector<int>{4}));
    EXPECT_TRUE(loop.updatables().empty());
}

// Steps of 400 ms against a span of 1000 ms: counting down gives 600, 200 and -200, counting up
// 400, 800 and 1200. The last tick goes past the target and is reported as it is, without being
// cut to 0 or 1000.
INSTANTIATE_TEST_SUITE_P(Timer, TimerCounts,
                         ::testing::Values(CountCase{"CountingDown", true, {600, 200, -200}},
                                           CountCase{"CountingUp", false, {400, 800, 1200}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TimerTest, EachStepIsTheDeltaTimeInWholeMillisecondsRoundedToTheNearest) {
    struct Rounding {
        float seconds;
        std::int64_t milliseconds;
    };
    // 1/60 s is about 16.67 ms and becomes 17, while 0.4 ms becomes 0, so a very short frame does
    // not move the timer at all.
    for (const Rounding& rounding : {Rounding{1.0f / 60.0f, 17}, Rounding{0.0164f, 16}, Rounding{0.0004f, 0},
                                     Rounding{0.0006f, 1}, Rounding{0.0f, 0}}) {
        // Counting up starts from zero, so the span after a single update is the rounded step
        // itself. The timer is updated directly, without the loop and without handlers.
        Timer timer(std::chrono::seconds(10), false);
        timer.Update(rounding.seconds);
        EXPECT_EQ(timer.currentSpan(), std::chrono::milliseconds(rounding.milliseconds))
            << rounding.seconds << " s";
    }
}

TEST_F(TimerTest, AZeroSpanEndsOnTheFirstUpdateWithoutATick) {
    auto timer = MakeTimer(TimeSpan::zero(), true);
    LoopExtensions::Start(*timer);

    // A zero span has reached its target before the first update, so that update is already the
    // end. The second frame shows that the end is not repeated.
    StepFrames(2, kFrame);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ends, (std::vector<int>{1}));
}

TEST_F(TimerTest, ATimerRestartedAfterItsEndEndsAgainAtItsNextUpdate) {
    auto timer = MakeTimer(std::chrono::milliseconds(10), false);
    LoopExtensions::Start(*timer);
    StepFrames(2, 0.01f);  // reaches the target, then ends
    ASSERT_EQ(ends, (std::vector<int>{2}));

    // Starting again puts the timer back into the loop but does not reset its span. It still
    // stands at 10 ms, so the next update ends it at once and `ticks` keeps its single entry.
    LoopExtensions::Start(*timer);
    StepFrames(1, 0.01f);
    EXPECT_EQ(ends, (std::vector<int>{2, 3}));
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{10}));
    EXPECT_TRUE(loop.updatables().empty());
}

TEST_F(TimerTest, AnEndHandlerMayDestroyTheTimer) {
    std::vector<Platform::Connection> connections;
    auto timer = MakeTimer(TimeSpan::zero(), false);
    int endsSeen = 0;
    // The timer is destroyed while its own Update is still running, so neither the timer nor its
    // event may be touched once this handler returns.
    connections.push_back(timer->endCallback().Connect([&] { timer.reset(); }));
    connections.push_back(timer->endCallback().Connect([&] { ++endsSeen; }));
    LoopExtensions::Start(*timer);

    StepFrames(2, kFrame);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(endsSeen, 0);  // its event went with it: the later handler is not called
    // The handler destroyed the timer without stopping it first, and still no pointer to it may
    // stay in the loop.
    EXPECT_TRUE(loop.updatables().empty());
}

TEST_F(TimerTest, AnOwnerMayStopTheTimerEarly) {
    auto timer = MakeTimer(std::chrono::seconds(1), true);
    LoopExtensions::Start(*timer);

    StepFrames(1, 0.4f);
    LoopExtensions::Stop(*timer);
    StepFrames(3, 0.4f);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{600}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(TimerTest, ARemovedTickHandlerIsNoLongerCalled) {
    auto timer = MakeTimer(std::chrono::seconds(1), false);
    int extraTicks = 0;
    Platform::Connection extra = timer->tickCallback().Connect([&](TimeSpan) { ++extraTicks; });
    LoopExtensions::Start(*timer);

    StepFrames(1, 0.4f);
    // Disconnect returns true because the handler was still connected. The second frame then
    // reaches only the handler given at construction, so there are two entries in `ticks` but one
    // extra tick.
    EXPECT_TRUE(extra.Disconnect());
    StepFrames(1, 0.4f);
    EXPECT_EQ(extraTicks, 1);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimerTest, ATimerThatStopsItselfDoesNotMakeTheNextUpdatableMissAFrame) {
    std::string journal;
    auto timer = MakeTimer(TimeSpan::zero(), false);
    Recorder next('N', journal);
    LoopExtensions::Start(*timer);
    // Sits right behind the timer, so it would be passed over in frame 1 if the timer's removal
    // shifted the list without the pass taking note. Three frames must give three N.
    LoopExtensions::Start(next);

    StepFrames(3, kFrame);
    EXPECT_EQ(ends, (std::vector<int>{1}));
    EXPECT_EQ(journal, "NNN");
}

// --- The end handler ---------------------------------------------------------

TEST_F(TimerTest, TheEndIsReportedWhileTheTimerIsStillInTheLoop) {
    auto timer = MakeTimer(TimeSpan::zero(), false);
    bool listedAtTheEnd = false;
    const Platform::Connection endHandler =
        timer->endCallback().Connect([&] { listedAtTheEnd = !loop.updatables().empty(); });
    LoopExtensions::Start(*timer);
    // The handler looks at the loop from inside the callback. The timer is still listed then and
    // gone after the frame, so its removal follows the report.
    StepFrames(1, kFrame);
    EXPECT_TRUE(listedAtTheEnd);
    EXPECT_TRUE(loop.updatables().empty());
}

TEST_F(TimerTest, AnEndHandlerThatStopsTheTimerLeavesTheOtherEntriesListed) {
    std::string journal;
    auto timer = MakeTimer(TimeSpan::zero(), false);
    Recorder next('N', journal);
    // The timer is already out of the loop when the handler returns. What the timer does to leave
    // the loop by itself must then not take out `next`, which has moved into its place.
    const Platform::Connection endHandler =
        timer->endCallback().Connect([&] { LoopExtensions::Stop(*timer); });
    LoopExtensions::Start(*timer);
    LoopExtensions::Start(next);

    StepFrames(3, kFrame);
    EXPECT_EQ(ends, (std::vector<int>{1}));
    EXPECT_EQ(journal, "NNN");
    ASSERT_EQ(loop.updatables().size(), 1u);
    EXPECT_EQ(loop.updatables()[0], &next);
}

TEST_F(TimerTest, AnEndHandlerThatRemovesTheTimerFromTheLoopLeavesTheOtherEntriesListed) {
    std::string journal;
    auto timer = MakeTimer(TimeSpan::zero(), false);
    Recorder next('N', journal);
    // Takes the timer out through the manager itself instead of LoopExtensions. The outcome has to
    // be the same, with `next` listed and called in both frames.
    const Platform::Connection endHandler = timer->endCallback().Connect([&] { loop.Remove(*timer); });
    LoopExtensions::Start(*timer);
    LoopExtensions::Start(next);

    StepFrames(2, kFrame);
    EXPECT_EQ(ends, (std::vector<int>{1}));
    EXPECT_EQ(journal, "NN");
    ASSERT_EQ(loop.updatables().size(), 1u);
    EXPECT_EQ(loop.updatables()[0], &next);
}

TEST_F(TimerTest, AnEndHandlerThatRestartsTheTimerHasItEndAgainOncePerFrame) {
    auto timer = MakeTimer(TimeSpan::zero(), false);
    int restarts = 0;
    const Platform::Connection endHandler = timer->endCallback().Connect([&] {
        // The condition holds at the first and second end and fails at the third, so the ends fall
        // in frames 1, 2 and 3. Other entries added during a pass run in that same pass, but a
        // restarted timer must wait for the next frame; otherwise a frame number would appear
        // twice in `ends`.
        if (restarts++ < 2) {
            LoopExtensions::Start(*timer);
        }
    });
    LoopExtensions::Start(*timer);

    StepFrames(5, kFrame);
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(loop.updatables().empty());
}

}  // namespace
