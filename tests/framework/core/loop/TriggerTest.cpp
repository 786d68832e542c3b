/*
 * Pins down how long a trigger reads as set after Invoke. Trigger<> follows the engine's frame
 * count and takes the number of further frames to stay set, while Trigger<T> carries a value and
 * stays set until the after-frame pass of its frame is over. Many readings are taken from Recorder
 * actions inside a pass, because the order of the entries and the pass decide whether a reader
 * comes before or after the invoke.
 */
#include "framework/core/loop/Trigger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Recorder.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/core/loop/UpdateType.h"
#include "platform/engine/Time.h"
#include "support/LoopFixture.h"

namespace {

using LoopTesting::Recorder;
using Modules::Loop::LoopManager;
using Modules::Loop::Trigger;
using Modules::Loop::UpdateType;

class TriggerTest : public Support::LoopTest {
protected:
    std::string journal;
};

// --- The engine-frame trigger ------------------------------------------------

struct FrameCase {
    std::int32_t frames;   // passed to Invoke in frame 10
    std::int32_t lastSet;  // the last frame at which the trigger reads set
};

class TriggerFrames : public TriggerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TriggerFrames, ATriggerInvokedInFrameTenReadsSetUpToItsLastFrame) {
    Step(10);
    ASSERT_EQ(Platform::Time::FrameCount(), 10);
    Trigger<> trigger;
    trigger.Invoke(GetParam().frames);

    // Each round reads first and steps afterwards, so the readings belong to frames 10 to 14 in
    // turn.
    for (std::int32_t frame = 10; frame <= 14; ++frame) {
        EXPECT_EQ(static_cast<bool>(trigger), frame <= GetParam().lastSet) << "frame " << frame;
        Step();
    }
}

// The last set frame is 10 plus the argument: 0 covers the current frame alone and 2 reaches to
// frame 12. With -1 it is frame 9, already past, so the trigger reads unset right after Invoke.
INSTANTIATE_TEST_SUITE_P(Trigger, TriggerFrames,
                         ::testing::Values(FrameCase{0, 10}, FrameCase{1, 11}, FrameCase{2, 12},
                                           FrameCase{-1, 9}));

TEST_F(TriggerTest, ATriggerNeverInvokedReadsSetOnlyBeforeTheFirstFrame) {
    Trigger<> trigger;
    // The engine's frame count is still 0 here, which a trigger without an Invoke takes as its
    // last set frame. One step is enough to pass it.
    EXPECT_TRUE(trigger);

    Step();
    EXPECT_FALSE(trigger);
}

TEST_F(TriggerTest, ATriggerSetByOneUpdatableIsSeenByTheLaterOnesOfThatFrameOnly) {
    Trigger<> clicked;
    std::vector<bool> seenLater;
    std::vector<bool> seenAfterFrame;
    Recorder clicker('C', journal);
    clicker.onUpdate = [&] {
        if (Platform::Time::FrameCount() == 3) {
            clicked.Invoke(0);
        }
    };
    Recorder feedback('F', journal);
    feedback.onUpdate = [&] { seenLater.push_back(static_cast<bool>(clicked)); };
    Recorder late('L', journal, UpdateType::AfterFrame);
    late.onUpdate = [&] { seenAfterFrame.push_back(static_cast<bool>(clicked)); };
    // The order of these calls matters. Listed ahead of `clicker`, `feedback` would read before
    // the invoke in frame 3 and miss a trigger set for zero further frames altogether.
    loop.Add(clicker);
    loop.Add(feedback);
    loop.Add(late);

    Step(4);
    EXPECT_EQ(seenLater, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(seenAfterFrame, (std::vector<bool>{false, false, true, false}));
}

TEST_F(TriggerTest, AFarFrameCountSaturatesInsteadOfOverflowing) {
    Step(10);
    Trigger<> trigger;
    // Frame 10 plus the largest 32-bit value does not fit into 32 bits. A wrapped sum would be
    // negative and read as long past, so the last frame has to stop at the largest value.
    trigger.Invoke(std::numeric_limits<std::int32_t>::max());

    Step(3);
    EXPECT_TRUE(trigger);
}

// --- The valued trigger ------------------------------------------------------

TEST_F(TriggerTest, AValuedTriggerReadsSetUntilTheEndOfItsFramesAfterFramePass) {
    Trigger<int> trigger;
    std::vector<bool> seenAfterFrame;
    Recorder invoker('I', journal);
    invoker.onUpdate = [&] {
        if (Platform::Time::FrameCount() == 2) {
            trigger.Invoke(42);
            int value = 0;
            EXPECT_TRUE(trigger.IsTriggered(value));
            EXPECT_EQ(value, 42);
        }
    };
    Recorder late('L', journal, UpdateType::AfterFrame);
    late.onUpdate = [&] {
        int value = 0;
        seenAfterFrame.push_back(trigger.IsTriggered(value));
    };
    loop.Add(invoker);
    loop.Add(late);

    Step(3);
    // The after-frame pass of frame 2 still sees the value invoked earlier in that frame; in frame
    // 3 it has run out.
    EXPECT_EQ(seenAfterFrame, (std::vector<bool>{false, true, false}));
    int value = 0;
    // IsTriggered writes its argument even when it returns false: the last value is still handed
    // out after the trigger has run out. Callers have to go by the result and not by the value.
    EXPECT_FALSE(trigger.IsTriggered(value));
    EXPECT_EQ(value, 42);
}

TEST_F(TriggerTest, AValuedTriggerInvokedInTheAfterFramePassReadsSetUntilItsEnd) {
    Trigger<std::string> trigger;
    Recorder invoker('I', journal, UpdateType::AfterFrame);
    invoker.onUpdate = [&] {
        if (Platform::Time::FrameCount() == 1) {
            trigger.Invoke("late");
        }
    };
    std::vector<bool> seen;
    Recorder reader('R', journal, UpdateType::PerFrame | UpdateType::AfterFrame);
    reader.onUpdate = [&] {
        std::string value;
        seen.push_back(trigger.IsTriggered(value));
    };
    // The invoker has to be listed first, so that the reader's after-frame call in frame 1 comes
    // after the invoke in the same pass.
    loop.Add(invoker);
    loop.Add(reader);

    Step(2);
    // Frame 1: per-frame read, invoke, after-frame read; frame 2: the same two reads.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(TriggerTest, AValuedTriggerNeverInvokedIsNotSetInTheFirstFrame) {
    Trigger<int> trigger;
    std::vector<bool> seen;
    Recorder reader('R', journal);
    reader.onUpdate = [&] {
        int value = -1;
        // The variable goes in as -1 and comes back as 0, so a trigger that was never invoked
        // hands out a zero value along with its false.
        seen.push_back(trigger.IsTriggered(value));
        EXPECT_EQ(value, 0);
    };
    loop.Add(reader);

    Step(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(TriggerTest, AValuedTriggerFromADestroyedLoopManagerIsNotSetUnderTheNextOne) {
    Step(5);
    Trigger<int> trigger;
    trigger.Invoke(7);
    scene().Destroy(loopObject);
    Step();
    // The new manager counts from 0 again, so by its count the frame of the invoke still lies
    // ahead. The trigger must not read as set because of that, though it keeps its value of 7.
    scene().CreateObject("Next loop").AddComponent<LoopManager>();
    ASSERT_EQ(LoopManager::FramesCount(), 0);

    int value = 0;
    EXPECT_FALSE(trigger.IsTriggered(value));
    EXPECT_EQ(value, 7);
}

}  // namespace
