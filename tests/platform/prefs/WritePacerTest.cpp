#include "platform/prefs/WritePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Platform::WritePacer;
using Clock = WritePacer::Clock;

// A pacer over a clock the test moves by hand.
class WritePacerTest : public ::testing::Test {
protected:
    void Advance(Clock::duration step) { now += step; }

    Clock::time_point now{};
    WritePacer pacer{500ms, 1000ms, [this] { return now; }};
};

TEST_F(WritePacerTest, NothingIsDueWithoutAChange) {
    Advance(10s);
    EXPECT_FALSE(pacer.Pending());
    EXPECT_FALSE(pacer.Due());
}

TEST_F(WritePacerTest, ABurstOfChangesWaitsForTheGatherTimeOfItsFirstChange) {
    pacer.Changed();
    Advance(300ms);
    pacer.Changed();  // a later change does not put the write off
    Advance(199ms);
    EXPECT_FALSE(pacer.Due());
    Advance(1ms);
    EXPECT_TRUE(pacer.Due());
    EXPECT_EQ(pacer.DueAt(), Clock::time_point{} + 500ms);
}

TEST_F(WritePacerTest, AWriteTakesTheChangesAndTheNextOneWaitsAnIntervalFromItsStart) {
    pacer.Changed();
    Advance(500ms);
    pacer.WriteStarted();
    EXPECT_FALSE(pacer.Pending());
    Advance(1ms);
    pacer.Changed();
    Advance(499ms);
    EXPECT_FALSE(pacer.Due()) << "gathered, but the last write started only 500 ms ago";
    Advance(499ms);
    EXPECT_FALSE(pacer.Due());
    Advance(1ms);
    EXPECT_TRUE(pacer.Due());
}

TEST_F(WritePacerTest, AChangeLongAfterTheLastWriteWaitsOnlyTheGatherTime) {
    pacer.Changed();
    pacer.WriteStarted();
    Advance(5s);
    pacer.Changed();
    EXPECT_EQ(pacer.DueAt(), now + 500ms);
}

TEST_F(WritePacerTest, AFailedWriteIsPendingAgainAndRetriedAfterBothWaits) {
    pacer.Changed();
    Advance(500ms);
    pacer.WriteStarted();
    Advance(700ms);  // the write took this long and failed
    pacer.WriteFailed();
    EXPECT_TRUE(pacer.Pending());
    EXPECT_EQ(pacer.DueAt(), now + 500ms) << "the interval from its start has passed";

    WritePacer quick{0ms, 1000ms, [this] { return now; }};
    quick.Changed();
    quick.WriteStarted();
    quick.WriteFailed();
    EXPECT_EQ(quick.DueAt(), now + 1000ms) << "a failing disk is not tried every moment";
}

TEST_F(WritePacerTest, AChangeMadeDuringAPendingFailureKeepsTheOlderWait) {
    pacer.Changed();
    pacer.WriteStarted();
    pacer.WriteFailed();
    Advance(300ms);
    pacer.Changed();
    EXPECT_EQ(pacer.DueAt(), Clock::time_point{} + 1000ms);
}

// A change every frame at 60 frames a second for a minute, each write taking
// a few milliseconds: one write a second, and no change waits longer than one.
TEST_F(WritePacerTest, AChangeEveryFrameCostsOneWriteASecondAndNeverWaitsLongerThanOne) {
    constexpr auto frame = std::chrono::microseconds(16'667);
    constexpr auto writeTakes = 4ms;
    int writes = 0;
    Clock::duration longestWait{};
    Clock::time_point oldestUnwritten{};
    bool unwritten = false;
    while (now < Clock::time_point{} + 60s) {
        pacer.Changed();
        if (!unwritten) {
            unwritten = true;
            oldestUnwritten = now;
        }
        if (pacer.Due()) {
            pacer.WriteStarted();
            ++writes;
            Advance(writeTakes);  // the changes the write took are on disk now
            longestWait = std::max(longestWait, now - oldestUnwritten);
            unwritten = false;
        }
        Advance(frame);
    }
    EXPECT_GE(writes, 59);
    EXPECT_LE(writes, 60);
    EXPECT_LE(longestWait, 1000ms + writeTakes);
}

}  // namespace
