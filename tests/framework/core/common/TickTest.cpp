/*
 * Checks a timer that is polled once per frame and tells whether its interval has passed. The
 * fixture steps the engine clock, and each run is recorded as text, with T for a test that fired
 * and a dot for one that did not.
 */
#include "framework/core/common/Tick.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Modules::Common::Tick;

class TickTest : public Support::EngineTest {
protected:
    // Runs `frames` frames of `seconds` each and tests the tick once in each.
    std::string Run(Tick& tick, int frames, float seconds) {
        std::string fired;
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, seconds);
            // The tick is read once per frame because a test that fires also resets it.
            fired += tick ? 'T' : '.';
        }
        return fired;
    }
};

TEST_F(TickTest, FiresOnTheTestAfterTheIntervalIsReachedAndDropsThatFramesTime) {
    Tick tick(1.0f);

    // Four tests gather 0.25 each and reach 1.0; the fifth fires and resets to 0 without adding
    // its own 0.25, so the period is five tests, not four.
    EXPECT_EQ(Run(tick, 10, 0.25f), "....T....T");
    EXPECT_EQ(tick.CurrentValue(), 0.0f);
}

TEST_F(TickTest, FiresOnEveryTestWhenTheIntervalIsZeroOrLess) {
    Tick zero(0.0f);
    Tick negative(-1.0f);

    EXPECT_EQ(Run(zero, 4, 0.25f), "TTTT");
    EXPECT_EQ(Run(negative, 2, 0.25f), "TT");
}

TEST_F(TickTest, FiresOnEveryCeilOfIntervalOverFramePlusOneTest) {
    struct Case {
        float interval;
        float frame;
        std::string expected;
    };
    const Case cases[] = {
        {1.0f, 0.3f, "....T....T"},   // ceil(1 / 0.3) + 1 = 5
        {0.5f, 0.2f, "...T...T"},     // ceil(0.5 / 0.2) + 1 = 4
        {1.0f, 0.125f, "........T"},  // ceil(1 / 0.125) + 1 = 9
        {0.1f, 0.25f, ".T.T"},        // ceil(0.1 / 0.25) + 1 = 2
    };
    for (const auto& [interval, frame, expected] : cases) {
        Tick tick(interval);
        EXPECT_EQ(Run(tick, static_cast<int>(expected.size()), frame), expected)
            << "interval " << interval << ", frames of " << frame;
    }
}

TEST_F(TickTest, GathersTheScaledFrameTime) {
    // At double speed each 0.25 frame counts as 0.5, so two tests reach 1.0 and the third fires.
    engine.clock().timeScale = 2.0f;
    Tick tick(1.0f);

    EXPECT_EQ(Run(tick, 6, 0.25f), "..T..T");
}

TEST(TickWithoutEngineTest, GathersNothingWhileNoEngineRuns) {
    Tick tick(0.5f);
    for (int test = 0; test < 5; ++test) {
        EXPECT_FALSE(tick);
    }
    EXPECT_EQ(tick.CurrentValue(), 0.0f);
}

}  // namespace
