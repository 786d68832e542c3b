/*
 * Checks the value a curve gives at a time: a straight line between neighbouring keys, the nearest
 * end key's value outside them, and zero without keys. Each test builds a curve from {time, value}
 * pairs and calls Evaluate on it, with two keys at one time and a NaN time as the special cases.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

namespace {

using Platform::AnimationCurve;
using Platform::Keyframe;

TEST(AnimationCurveTest, ACurveWithoutKeysIsZeroEverywhere) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurveTest, ValuesFollowStraightLinesBetweenKeysAndHoldBeyondThem) {
    // Given out of order on purpose: the curve sorts its keys by time.
    const AnimationCurve curve({{1.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, 4.0f}});
    // At 0.25, between {0, 1} and {1, 0}, the value is 1 + 0.25 * (0 - 1) = 0.75; at 1.5, halfway
    // from 0 to 4, it is 2.
    const struct {
        float time;
        float value;
    } cases[] = {{-5.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 0.75f}, {1.0f, 0.0f},
                 {1.5f, 2.0f},  {2.0f, 4.0f}, {9.0f, 4.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at time " << c.time;
    }
    EXPECT_EQ(curve.keys().front(), (Keyframe{0.0f, 1.0f}));
}

TEST(AnimationCurveTest, TwoKeysAtOneTimeMakeAStepWithoutDividingByZero) {
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurveTest, ATimeThatIsNotANumberReadsTheFirstKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a search by time gets no guidance from it. Several
    // lengths are tried, and the first key's value is 0 + 2 = 2 in each.
    for (const std::size_t length : {std::size_t{1}, std::size_t{3}, std::size_t{20}}) {
        std::vector<Keyframe> keys;
        for (std::size_t i = 0; i < length; ++i) {
            keys.push_back({static_cast<float>(i), static_cast<float>(i) + 2.0f});
        }
        EXPECT_EQ(AnimationCurve(keys).Evaluate(nan), 2.0f) << length << " keys";
    }
}

}  // namespace
