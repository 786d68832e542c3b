/*
 * Drives a live engine one frame at a time through the fixture's Step and checks what ran, in
 * which order and with which time values. Components, frame hooks, queued work and coroutines
 * leave their traces in locals of each test, mostly a vector of names that is compared as a whole.
 * The recorder components reach that vector through one file-wide pointer, so a test sets it
 * before stepping. Further tests cover work that throws, coroutines whose component, scene or
 * engine goes away, and which engine is the current one. The last ones check random ranges and log
 * output without the fixture.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameWork.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::FramePhase;

class EngineFrameTest : public Support::EngineTest {};

// The recorders write through this without a null check, so it must point at a live vector
// whenever a step or a destruction can call them.
std::vector<std::string>* phases = nullptr;

class PhaseRecorder : public Component {
protected:
    void OnFirstFrame() override { phases->push_back("first-frame"); }
    void OnFixedUpdate() override { phases->push_back("fixed"); }
    void OnUpdate() override { phases->push_back("update"); }
    void OnAfterFrame() override { phases->push_back("after-frame"); }
};

// Kept apart from PhaseRecorder so that "destroyed" is written only for the object a test destroys
// on purpose, not for every recorder that goes with the scene.
class DestructionRecorder : public Component {
protected:
    void OnDestroyed() override { phases->push_back("destroyed"); }
};

// The coroutine frame keeps the reference, not a copy, so the vector must still exist when the
// wait ends. Callers drop the returned Task and the coroutine resumes all the same.
Platform::Task WaitOneFrame(std::vector<std::string>& out) {
    co_await Platform::NextFrame();
    out.push_back("resumed");
}

TEST_F(EngineFrameTest, OneStepRunsThePhasesInOrder) {
    std::vector<std::string> order;
    phases = &order;
    // With the fixed step as long as the frame, the single step below holds exactly one fixed
    // update.
    engine.clock().fixedDeltaTime = kFrame;
    scene().CreateObject("o").AddComponent<PhaseRecorder>();
    auto& doomed = scene().CreateObject("doomed");
    doomed.AddComponent<DestructionRecorder>();
    WaitOneFrame(order);
    engine.queue().Post([&] { order.push_back("queue"); });
    engine.AddFrameHook(FramePhase::Input, [&](float, float) { order.push_back("input"); });
    engine.AddFrameHook(FramePhase::Tweens, [&](float, float) {
        order.push_back("tweens");
        // Destroys in the middle of the frame: OnDestroyed is expected only after the after-frame
        // calls, not at once.
        scene().Destroy(doomed);
    });

    Step();
    // Must come before the pointer is reset, because clearing the scene can call OnDestroyed,
    // which writes through it.
    scene().Clear();
    phases = nullptr;
    // The hooks and the queued work were registered in another order than they run: the order
    // comes from the phase, with resumed coroutines ahead of the queue and the queue ahead of the
    // fixed updates.
    EXPECT_EQ(order, (std::vector<std::string>{"first-frame", "resumed", "queue", "fixed", "input", "update",
                                               "tweens", "after-frame", "destroyed"}));
}

TEST_F(EngineFrameTest, TheFirstStepIsFrameOne) {
    EXPECT_EQ(Platform::Time::FrameCount(), 0);
    Step();
    EXPECT_EQ(Platform::Time::FrameCount(), 1);
    Step(2);
    EXPECT_EQ(Platform::Time::FrameCount(), 3);
}

TEST_F(EngineFrameTest, TimeScaleScalesDeltaButNotUnscaledTime) {
    // A scale of zero stops scaled time, both the delta and the running total, while the unscaled
    // pair still advances by 0.1.
    engine.clock().timeScale = 0.0f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Platform::Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(Platform::Time::TimeSinceStart(), 0.0);
    // The step is a float and the total a double; 0.1f widened is not exactly 0.1, hence the
    // tolerance.
    EXPECT_NEAR(Platform::Time::UnscaledTime(), 0.1, 1e-6);

    engine.clock().timeScale = 2.0f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), 0.2f);
}

TEST_F(EngineFrameTest, LongFramesAreCappedAtTheMaximumDelta) {
    Step(1, 5.0f);
    // Compared with the clock's own limit, so another limit keeps the test valid as long as it
    // stays below 5 seconds.
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), engine.clock().maximumDeltaTime);
}

TEST_F(EngineFrameTest, FixedStepsFollowAccumulatedTimeAndSeeTheFixedDelta) {
    class Counter : public Component {
    public:
        int fixedSteps = 0;
        float seenDelta = 0;

    protected:
        void OnFixedUpdate() override {
            ++fixedSteps;
            // Read inside the call, since DeltaTime gives the fixed delta only while fixed updates
            // run.
            seenDelta = Platform::Time::DeltaTime();
        }
    };
    engine.clock().fixedDeltaTime = 0.02f;
    auto& counter = scene().CreateObject("o").AddComponent<Counter>();
    Step(1, 0.05f);  // 0.05 -> two steps, 0.01 left over
    EXPECT_EQ(counter.fixedSteps, 2);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);
    Step(1, 0.05f);  // 0.06 -> three steps
    EXPECT_EQ(counter.fixedSteps, 5);
    // Back to the frame's own delta once the fixed updates are over.
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), 0.05f);
}

TEST_F(EngineFrameTest, WaitUntilResumesAtTheFirstFrameItsConditionHolds) {
    int resumedInFrame = 0;
    bool ready = false;
    // A coroutine lambda reads its captures through the closure object, so the closure needs a
    // name that outlives every step; a temporary would be gone at the first resume.
    auto task = [&]() -> Platform::Task {
        co_await Platform::WaitUntil{[&] { return ready; }};
        resumedInFrame = Platform::Time::FrameCount();
    };
    task();
    Step(3);
    EXPECT_EQ(resumedInFrame, 0);
    // Three frames passed with the condition false, so the fourth is the first that can resume the
    // wait.
    ready = true;
    Step();
    EXPECT_EQ(resumedInFrame, 4);
    EXPECT_EQ(engine.waitingCount(), 0u);
}

// --- Failures in per-frame work ---------------------------------------------

class FailingPhase : public Component {
public:
    // Set after AddComponent and before the first step. A name that matches no hook makes the
    // component throw nothing.
    std::string failIn;

protected:
    void OnFirstFrame() override { FailIf("first-frame"); }
    void OnUpdate() override { FailIf("update"); }
    void OnAfterFrame() override { FailIf("after-frame"); }
    void OnDestroyed() override { FailIf("destroyed"); }

private:
    void FailIf(const std::string& phase) {
        if (phase == failIn) {
            throw std::runtime_error("broken " + phase);
        }
    }
};

// The parameter is the name of the hook that throws.
class FrameFailureTest : public EngineFrameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FrameFailureTest, AComponentThatThrowsEndsOnlyItsOwnCallAndTheFrameGoesOn) {
    std::vector<std::string> order;
    phases = &order;
    // Created ahead of the recorder, so an exception that ended the whole phase would leave the
    // recorder's entry out of the list.
    auto& broken = scene().CreateObject("broken").AddComponent<FailingPhase>();
    broken.failIn = GetParam();
    scene().CreateObject("o").AddComponent<PhaseRecorder>();
    auto& doomed = scene().CreateObject("doomed");
    doomed.AddComponent<DestructionRecorder>();
    engine.AddFrameHook(FramePhase::Tweens, [&](float, float) {
        order.push_back("tweens");
        scene().Destroy(doomed);
        // OnDestroyed runs only for something destroyed, so this case must destroy the failing
        // object too. In the other cases it lives until the scene is cleared.
        if (std::string(GetParam()) == "destroyed") {
            scene().Destroy(broken.gameObject());
        }
    });

    // The capture covers the step alone; whatever the later Clear prints is not part of the
    // checked text.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Step());
    const std::string reported = testing::internal::GetCapturedStderr();
    scene().Clear();
    phases = nullptr;

    // The same list for every parameter. It has no "fixed" entry because the fixed step keeps its
    // default here and one frame does not reach it.
    EXPECT_EQ(order,
              (std::vector<std::string>{"first-frame", "update", "tweens", "after-frame", "destroyed"}));
    EXPECT_EQ(Platform::Time::FrameCount(), 1);
    EXPECT_EQ(engine.frameFailureCount(), 1u);
    EXPECT_NE(reported.find("FailingPhase"), std::string::npos) << reported;
    EXPECT_NE(reported.find(std::string("broken ") + GetParam()), std::string::npos) << reported;
}

INSTANTIATE_TEST_SUITE_P(EachPhase, FrameFailureTest,
                         ::testing::Values("first-frame", "update", "after-frame", "destroyed"),
                         [](const auto& example) {
                             std::string name = example.param;
                             // GoogleTest does not accept a dash in a test name: "first-frame"
                             // becomes "firstframe".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(EngineFrameTest, AFrameHookOrQueuedWorkThatThrowsLeavesTheOthersToRun) {
    std::vector<std::string> order;
    // The throwing hook and the throwing work are each registered first, so the second of each
    // shows that the rest still run.
    engine.AddFrameHook(FramePhase::Input, [](float, float) { throw std::runtime_error("bad tap"); });
    engine.AddFrameHook(FramePhase::Input, [&](float, float) { order.push_back("second input hook"); });
    engine.queue().Post([] { throw std::runtime_error("refused write"); });
    engine.queue().Post([&] { order.push_back("second queued work"); });

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Step());
    const std::string reported = testing::internal::GetCapturedStderr();
    // The queue is drained before the input hooks, although the hooks were added first.
    EXPECT_EQ(order, (std::vector<std::string>{"second queued work", "second input hook"}));
    EXPECT_EQ(engine.frameFailureCount(), 2u);
    EXPECT_NE(reported.find("bad tap"), std::string::npos) << reported;
    EXPECT_NE(reported.find("refused write"), std::string::npos) << reported;
}

// The exception to the rule above: other errors of a component are reported and counted, but this
// type passes through Step to the caller.
TEST_F(EngineFrameTest, ASetUpErrorEndsTheFrame) {
    class BrokenSetUp : public Component {
    protected:
        void OnFirstFrame() override { throw Platform::SetUpError("no container"); }
    };
    scene().CreateObject("o").AddComponent<BrokenSetUp>();
    EXPECT_THROW(Step(), Platform::SetUpError);
}

// Unlike a component's error, which is only reported, a coroutine's error reaches the caller of
// Step, but after the remaining phases have run.
TEST_F(EngineFrameTest, AnExceptionInACoroutineLeavesStepOnceTheFrameIsDone) {
    std::vector<std::string> order;
    phases = &order;
    scene().CreateObject("o").AddComponent<PhaseRecorder>();
    auto task = []() -> Platform::Task {
        co_await Platform::NextFrame();
        throw std::runtime_error("broken start-up");
    };
    task();
    EXPECT_THROW(Step(), std::runtime_error);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), "after-frame") << "the frame's work is done before the error leaves";
    order.clear();
    // The error is thrown once; the next frame runs to its end as usual.
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(order.back(), "after-frame");
    // No Clear is needed first: PhaseRecorder has no OnDestroyed, so its destruction does not
    // touch the pointer.
    phases = nullptr;
}

// --- Coroutines of components -----------------------------------------------

class Waiter : public Component {
public:
    std::vector<std::string>* out = nullptr;

    // A member coroutine holds this across the wait. Resuming it after the component is gone would
    // read a dead object, so the engine has to end it with its component.
    Platform::Task WaitThenRecord() {
        std::vector<int> held(100);  // the sanitizer build reports a leak if the frame stays
        co_await Platform::NextFrame();
        held.push_back(1);
        out->push_back("resumed after " + gameObject().name());
    }
};

TEST_F(EngineFrameTest, AComponentsPendingCoroutineEndsWhenTheComponentIsDestroyed) {
    std::vector<std::string> order;
    auto& waiter = scene().CreateObject("waiter").AddComponent<Waiter>();
    waiter.out = &order;
    waiter.WaitThenRecord();
    // Destroyed while the coroutine is suspended: the next step must neither resume it nor keep
    // its wait in the count.
    scene().Destroy(waiter.gameObject());
    Step();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(engine.waitingCount(), 0u);
}

TEST_F(EngineFrameTest, ASceneTornDownBeforeItsCoroutinesResumeLeavesTheNextSceneSafe) {
    std::vector<std::string> order;
    auto& first = scene().CreateObject("first").AddComponent<Waiter>();
    first.out = &order;
    first.WaitThenRecord();
    // Ends the first scene with a wait still pending; the reference named first must not be used
    // from here on.
    engine.LoadNewScene("second");
    auto& second = scene().CreateObject("second").AddComponent<Waiter>();
    second.out = &order;
    second.WaitThenRecord();
    // Both waits would be due by now, so a single entry shows that the first one was dropped.
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"resumed after second"}));
}

TEST_F(EngineFrameTest, ACoroutineOfALiveComponentResumesAsUsual) {
    std::vector<std::string> order;
    auto& waiter = scene().CreateObject("waiter").AddComponent<Waiter>();
    waiter.out = &order;
    waiter.WaitThenRecord();
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"resumed after waiter"}));
}

TEST_F(EngineFrameTest, PendingWaitsAreReleasedWithTheEngine) {
    // A new engine becomes the current one, so the wait below is registered with it and not with
    // the fixture's engine.
    auto inner = std::make_unique<Platform::Engine>();
    auto task = []() -> Platform::Task {
        std::vector<int> held(100);
        co_await Platform::NextFrame();
        held.push_back(1);
    };
    task();
    EXPECT_EQ(inner->waitingCount(), 1u);
    inner.reset();  // the sanitizer build reports a leak if the coroutine frame stays
    EXPECT_EQ(&Platform::Engine::Current(), &engine);
}

TEST_F(EngineFrameTest, TheCurrentEngineIsTheLastLiveOneWhateverOrderEnginesGoIn) {
    auto second = std::make_unique<Platform::Engine>();
    auto third = std::make_unique<Platform::Engine>();
    second.reset();  // not the current one: the current one stays
    EXPECT_EQ(&Platform::Engine::Current(), third.get());
    // Falling back to the engine made just before would give the dead second one; the search has
    // to go on to the fixture's engine.
    third.reset();  // the one made before it is dead: the current one is the oldest
    EXPECT_EQ(&Platform::Engine::Current(), &engine);

    auto fourth = std::make_unique<Platform::Engine>();
    auto fifth = std::make_unique<Platform::Engine>();
    fourth.reset();
    fifth.reset();
    EXPECT_EQ(&Platform::Engine::Current(), &engine);
}

TEST_F(EngineFrameTest, WorkPostedFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ranOnMain{false};
    std::thread worker(
        [&] { engine.queue().Post([&] { ranOnMain = std::this_thread::get_id() == mainThread; }); });
    // After the join the work is surely in the queue, so the next step has to run it.
    worker.join();
    EXPECT_FALSE(ranOnMain);
    Step();
    EXPECT_TRUE(ranOnMain);
}

// Draining until the queue is empty would give 2 after the first step, and work that posts itself
// again would never let the frame end.
TEST_F(EngineFrameTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    engine.queue().Post([&] {
        ++runs;
        engine.queue().Post([&] { ++runs; });
    });
    Step();
    EXPECT_EQ(runs, 1);
    Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(EngineFrameTest, FrameHooksCanRemoveThemselves) {
    int calls = 0;
    // Declared ahead and captured by reference, because the id is known only after AddFrameHook
    // has taken the callback.
    Platform::Engine::HookId id = 0;
    id = engine.AddFrameHook(FramePhase::Tweens, [&](float, float) {
        ++calls;
        // Removes the hook while the engine is running the hooks of this phase, so that walk must
        // bear a change; three steps give one call.
        engine.RemoveFrameHook(id);
    });
    Step(3);
    EXPECT_EQ(calls, 1);
}

// These static calls name no engine; they act on the current one, here the fixture's.
TEST_F(EngineFrameTest, ApplicationSettingsReachTheCurrentEngine) {
    Platform::Application::SetTargetFrameRate(60);
    Platform::Application::SetVSyncCount(0);
    EXPECT_EQ(engine.settings().targetFrameRate, 60);
    EXPECT_EQ(engine.settings().vSyncCount, 0);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeBoth) {
    // A fixed seed makes the draws the same in every run.
    Platform::Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = Platform::Random::Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        // The bounds alone would also pass if 0 never came up, so the test notes that the lower
        // bound is really drawn.
        sawMin = sawMin || value == 0;
        const float f = Platform::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives its lower bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(Platform::Random::Range(5, 5), 5);
    EXPECT_FLOAT_EQ(Platform::Random::Range(2.0f, 2.0f), 2.0f);
    // Bounds in reverse order are accepted: the result lies between 1 and 3.
    const float reversed = Platform::Random::Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Platform::Random::InitState(42);
    // The range is wide so that two unrelated draws would hardly ever agree by chance.
    const int a = Platform::Random::Range(0, 1000000);
    Platform::Random::InitState(42);
    EXPECT_EQ(Platform::Random::Range(0, 1000000), a);
}

TEST(LogTest, TheSwitchDropsOrdinaryMessagesButNeverErrorsOrRecoveries) {
    std::vector<std::pair<Platform::LogLevel, std::string>> lines;
    // The sink writes into a local vector, so the previous sink must be back in place before the
    // test ends. The text arrives as a view and is copied into a string to be kept.
    auto previous = Platform::Log::SetSink(
        [&](Platform::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    Platform::Log::Info("one");
    Platform::Log::SetEnabled(false);
    Platform::Log::Info("dropped info");
    Platform::Log::Warning("dropped warning");
    Platform::Log::Error("two");
    // Arrives at the Info level, yet passes while the switch is off, unlike the Info call above.
    Platform::Log::Recovered("three");
    Platform::ReportError("Store", "four");
    // The switch is shared by the whole process, so it is turned on again for the tests that
    // follow.
    Platform::Log::SetEnabled(true);
    Platform::Log::Warning("five");
    Platform::Log::SetSink(previous);
    using Platform::LogLevel;
    EXPECT_EQ(lines, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "one"},
                                                                    {LogLevel::Error, "two"},
                                                                    {LogLevel::Info, "three"},
                                                                    {LogLevel::Error, "Store: four"},
                                                                    {LogLevel::Warning, "five"}}));
}

TEST(LogTest, AnErrorReachesStandardErrorWithTheSwitchOffAndAnInfoLineDoesNot) {
    Platform::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    Platform::Log::Info("an ordinary line");
    Platform::ReportError("Tasks", "the entry \"x\" has no saveGuid;\nit is skipped");
    const std::string told = ::testing::internal::GetCapturedStderr();
    Platform::Log::SetEnabled(true);
    // An exact match of everything captured, so it also shows that the ordinary line was dropped.
    EXPECT_EQ(told, "[error] Tasks: the entry \"x\" has no saveGuid; it is skipped\n")
        << "one line, the break inside it made a space";
}

}  // namespace
