/*
 * Checks random bools and vectors drawn from Platform::Random. The generator's state is shared by
 * all callers, so the tests whose result depends on the draws seed it first. The same seed gives
 * the same sequence again, on which the order test rests.
 */
#include "framework/core/extensions/RandomExtensions.h"

#include "platform/engine/Random.h"

#include <gtest/gtest.h>

namespace {

using Modules::Common::Extensions::RandomExtensions;

TEST(RandomExtensionsTest, BoolGivesBothValues) {
    Platform::Random::InitState(7);
    int trues = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        trues += RandomExtensions::Bool() ? 1 : 0;
    }
    // A fair draw gives about 500 with a standard deviation near 16, so these limits lie more than
    // six deviations away.
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

TEST(RandomExtensionsTest, VectorComponentsStayBetweenTheBounds) {
    Platform::Random::InitState(11);
    for (int draw = 0; draw < 500; ++draw) {
        const Platform::Vec4 v = RandomExtensions::Vector4(-2.0f, 3.0f);
        for (float component : {v.x, v.y, v.z, v.w}) {
            ASSERT_GE(component, -2.0f);
            ASSERT_LE(component, 3.0f);
        }
    }
}

TEST(RandomExtensionsTest, ComponentsAreDrawnInTheOrderXYZW) {
    Platform::Random::InitState(21);
    const float first = Platform::Random::Range(0.0f, 1.0f);
    const float second = Platform::Random::Range(0.0f, 1.0f);
    const float third = Platform::Random::Range(0.0f, 1.0f);
    const float fourth = Platform::Random::Range(0.0f, 1.0f);

    // Seeding again rewinds the sequence, so each vector must repeat the draws above, with x
    // taking the first. Exact comparison works because the same numbers are drawn. Drawing the
    // components as arguments of one function call would leave their order to the compiler.
    Platform::Random::InitState(21);
    EXPECT_EQ(RandomExtensions::Vector2(0.0f, 1.0f), (Platform::Vec2{first, second}));
    Platform::Random::InitState(21);
    EXPECT_EQ(RandomExtensions::Vector3(0.0f, 1.0f), (Platform::Vec3{first, second, third}));
    Platform::Random::InitState(21);
    EXPECT_EQ(RandomExtensions::Vector4(0.0f, 1.0f), (Platform::Vec4{first, second, third, fourth}));
}

TEST(RandomExtensionsTest, EqualBoundsGiveThatValue) {
    // No seed is needed, since a range of zero width leaves one possible value.
    EXPECT_EQ(RandomExtensions::Vector3(4.0f, 4.0f), (Platform::Vec3{4.0f, 4.0f, 4.0f}));
}

}  // namespace
