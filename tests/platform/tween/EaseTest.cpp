/*
 * Checks easing curves against a table of values at a quarter and at half of the progress, along
 * with their fixed ends at 0 and 1. Progress outside that range, NaN included, must be cut to an
 * end. OutBack is also sampled along its length to bound its overshoot. A new row in the table
 * brings an ease under the first two tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/tween/Ease.h"

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Evaluate;

struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter;
    float atHalf;
};

// Sample values: InQuad at a quarter is 0.25 * 0.25 = 0.0625, and OutQuad mirrors it as 1 - 0.75 *
// 0.75 = 0.4375. The Back curves leave the range 0 to 1 on purpose, so results must not be
// clamped.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsShapeBetween) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsCut) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, -2.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 3.0f), 1.0f);
        // NaN compares false with any number, so simple range checks would let it through; it has
        // to count as no progress.
        EXPECT_FLOAT_EQ(Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(EaseTest, OutBackOvershootsTheEndAndSettlesBack) {
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    }
    // Above 1 by about a tenth at the peak, although the curve ends at exactly 1.
    EXPECT_GT(highest, 1.09f);
    EXPECT_LT(highest, 1.11f);
}

}  // namespace
