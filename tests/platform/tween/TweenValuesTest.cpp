/*
 * Checks the values that tweens write over time: their easing, exact end values, punches, moves on
 * one axis, fades, rotations, delays and the choice between scaled and real time. Each test starts
 * a tween on the fixture's driver, steps frames of a known length and compares the target or the
 * last value set. Values on the way are compared with a tolerance, while end values are mostly
 * compared exactly. Many tests step a little past the duration, so that rounding in the summed
 * frame times cannot leave a tween just short of its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/detail/ValueTweens.h"
#include "platform/ui/Text.h"
#include "support/TweenFixture.h"

namespace {

using Platform::Vec3;
using Platform::Tweening::Ease;
using Platform::Tweening::RotateMode;

class TweenValuesTest : public Support::TweenTest {};

TEST_F(TweenValuesTest, AFloatTweenFollowsItsEaseOverTime) {
    struct Case {
        Ease ease;
        std::vector<float> everyQuarter;
    };
    // At a quarter of the time InQuad gives 10 x 0.25 x 0.25 = 0.625, and OutQuad gives 10 x (1 -
    // 0.75 x 0.75) = 4.375.
    const Case cases[] = {
        {Ease::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
        {Ease::InQuad, {0.625f, 2.5f, 5.625f, 10.0f}},
        {Ease::OutQuad, {4.375f, 7.5f, 9.375f, 10.0f}},
    };
    for (const auto& c : cases) {
        std::vector<float> seen;
        int completions = 0;
        tweens.Float(0, 10, 1, [&](float v) { seen.push_back(v); }).SetEase(c.ease).OnComplete([&] {
            ++completions;
        });
        // Four steps fill the second; the fifth shows that an ended tween sets no further value
        // and does not complete twice. The tween must also be over by the end of the pass, because
        // its callbacks refer to locals of the loop body.
        Step(5, 0.25f);
        ASSERT_EQ(seen.size(), c.everyQuarter.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i], c.everyQuarter[i], 1e-4f) << "quarter " << i + 1;
        }
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenValuesTest, TheEndValueIsExactlyTheOneAskedFor) {
    float last = 0;
    tweens.Float(0.1f, 0.3f, 0.7f, [&](float v) { last = v; }).SetEase(Ease::InOutCubic);
    Step(60, 1.0f / 60.0f);
    // In float arithmetic, start plus difference need not give back exactly 0.3f, so the exact
    // comparison asks for the end value itself in the last step.
    EXPECT_EQ(last, 0.3f);
}

TEST_F(TweenValuesTest, ATweenStartedEarlierInTheFrameTakesItsFirstStepInIt) {
    // -1 lies outside the range of the tween, so it would reveal a setter that was not called at
    // all.
    float value = -1;
    tweens.Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    StepTenths();
    EXPECT_NEAR(value, 0.1f, 1e-5f);
}

TEST_F(TweenValuesTest, PunchScaleShakesAroundTheStartAndReturnsExactlyToIt) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    const Case cases[] = {{10, 1.0f}, {1, 1.0f}, {5, 0.0f}, {7, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        auto& target = scene().CreateObject("pobbel").transform();
        const Vec3 start{1.5f, 2.0f, 1.0f};
        target.SetLocalScale(start);
        const Vec3 punch{0.4f, 0.4f, 0.0f};
        int completions = 0;
        auto tween = tweens.PunchScale(target, punch, 0.5f, c.vibrato, c.elasticity)
                         .SetEase(Ease::Linear)
                         .OnComplete([&] { ++completions; });

        float highest = 0, lowest = 0;
        // 29 frames of 1/60 s make about 0.483 s, just inside the 0.5 s punch, and the two frames
        // after the loop bring it to about 0.517 s. Checking at exactly 30 frames would hang on
        // rounding.
        for (int frame = 0; frame < 29; ++frame) {
            Step(1, 1.0f / 60.0f);
            const float offset = target.localScale().x - start.x;
            highest = std::max(highest, offset);
            lowest = std::min(lowest, offset);
            EXPECT_FLOAT_EQ(target.localScale().z, 1.0f);
        }
        // Without a lower limit for the swing, a punch that never moved the target would pass the
        // bounds below.
        EXPECT_GT(highest, 0.1f);
        EXPECT_LE(highest, punch.x);
        // Elasticity limits the swing back past the start: 0.5 allows 0.4 x 0.5 = 0.2 below it,
        // and 0 allows none beyond the small rounding margin.
        EXPECT_GE(lowest, -punch.x * c.elasticity - 1e-6f);
        EXPECT_TRUE(tween.IsActive());
        Step(2, 1.0f / 60.0f);
        EXPECT_EQ(target.localScale(), start);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenValuesTest, ThePunchWaveHasItsSwingsAndEndsAtRest) {
    using Platform::Tweening::detail::PunchWave;
    EXPECT_FLOAT_EQ(PunchWave(0.0f, 10, 1), 0.0f);
    EXPECT_FLOAT_EQ(PunchWave(1.0f, 10, 1), 0.0f);
    // With a vibrato of 10 each swing lasts a tenth of the time and peaks in its middle, at a
    // height of 1 minus the time: 1 - 0.05 = 0.95. Swings back are also multiplied by the
    // elasticity, so -0.85 becomes -0.425 at 0.5.
    EXPECT_NEAR(PunchWave(0.05f, 10, 1), 0.95f, 1e-5f);   // the first swing, out
    EXPECT_NEAR(PunchWave(0.15f, 10, 1), -0.85f, 1e-5f);  // the second, back past the start
    EXPECT_NEAR(PunchWave(0.15f, 10, 0.5f), -0.425f, 1e-5f);
    EXPECT_NEAR(PunchWave(0.5f, 1, 1), 0.5f, 1e-5f);  // one swing only
}

TEST_F(TweenValuesTest, ALocalMoveChangesOneAxisOnly) {
    auto& target = scene().CreateObject("label").transform();
    target.SetLocalPosition({5, 10, 2});
    tweens.LocalMoveY(target, 110, 1).SetEase(Ease::Linear);
    StepTenths(5);
    // A tween that wrote back the whole position it started from would return x to 5 here.
    target.SetLocalPosition({42, target.localPosition().y, 2});  // someone else moves x meanwhile
    StepTenths(6);
    EXPECT_EQ(target.localPosition(), (Vec3{42, 110, 2}));
}

TEST_F(TweenValuesTest, AFadeChangesOnlyTheLabelsAlpha) {
    auto& label = scene().CreateObject("label").AddComponent<Platform::UI::Text>();
    label.SetColor({1, 0.5f, 0, 0.8f});
    tweens.Fade(label, 0, 1).SetEase(Ease::Linear);
    StepTenths(5);
    // Halfway from 0.8 to 0 is 0.4: the fade starts from the label's own alpha, not from 1.
    EXPECT_NEAR(label.alpha(), 0.4f, 1e-5f);
    StepTenths(6);
    EXPECT_EQ(label.color(), (Platform::Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenValuesTest, ARotationBeyondAFullTurnTurnsThroughEveryTurn) {
    auto& wheel = scene().CreateObject("wheel").transform();
    tweens.Rotate(wheel, -(3600 + 25 * 3), 5, RotateMode::Beyond360).SetEase(Ease::Linear);
    StepTenths(25);
    // 2.5 s is half of the spin, and half of -3675 is -1837.5. The angle is kept unwrapped, so
    // full turns can be counted in it.
    EXPECT_NEAR(wheel.localRotation(), -1837.5f, 1e-2f);
    StepTenths(26);
    EXPECT_EQ(wheel.localRotation(), -3675.0f);

    // The next spin starts from the same place, seen as 285 degrees, and
    // again makes more than ten turns.
    tweens.Rotate(wheel, -(3600 + 25 * 1), 5, RotateMode::Beyond360).SetEase(Ease::Linear);
    StepTenths(1);
    // -3675 + 11 x 360 = 285, and 0.1 s is 0.02 of the 5 s, so the wheel stands near 285 - 78.2 =
    // 206.8. Started from -3675 itself, it would turn by a mere 50 degrees.
    EXPECT_NEAR(wheel.localRotation(), 285 + (-3625 - 285) * 0.02f, 1e-2f);
    StepTenths(50);
    EXPECT_EQ(wheel.localRotation(), -3625.0f);
}

TEST_F(TweenValuesTest, AShortestRotationTakesTheShortWayRound) {
    auto& dial = scene().CreateObject("dial").transform();
    dial.SetLocalRotation(350);
    tweens.Rotate(dial, 10, 1).SetEase(Ease::Linear);
    StepTenths(5);
    // From 350 to 10 the short way is 20 degrees forwards, so halfway is 360; the long way back
    // would show 180. At the end the angle is the 10 asked for, not 370.
    EXPECT_NEAR(dial.localRotation(), 360, 1e-3f);
    StepTenths(6);
    EXPECT_EQ(dial.localRotation(), 10.0f);
}

TEST_F(TweenValuesTest, ADelayedCallIgnoresTheTimeScaleUnlessToldOtherwise) {
    engine.clock().timeScale = 0;
    int realTime = 0, gameTime = 0;
    tweens.DelayedCall(1.5f, [&] { ++realTime; });
    tweens.DelayedCall(
        1.5f, [&] { ++gameTime; }, false);
    // 1.4 s is one frame short of the delay. The single frame after it makes the real-time call
    // due, and the hundred after that show that it does not repeat.
    StepTenths(14);
    EXPECT_EQ(realTime, 0);
    StepTenths(1);
    EXPECT_EQ(realTime, 1);
    StepTenths(100);
    EXPECT_EQ(realTime, 1);
    EXPECT_EQ(gameTime, 0);
}

TEST_F(TweenValuesTest, ATweenSetToIgnoreTheTimeScaleRunsWhileTheGameIsPaused) {
    engine.clock().timeScale = 0;
    float paused = 0, unpaused = 0;
    tweens.Float(0, 1, 1, [&](float v) { paused = v; }).SetEase(Ease::Linear);
    tweens.Float(0, 1, 1, [&](float v) { unpaused = v; }).SetEase(Ease::Linear).SetUpdate(true);
    StepTenths(5);
    // 0 is both the initial value and the start of the tween, so this holds whether the setter is
    // called without progress or not called at all.
    EXPECT_EQ(paused, 0);
    EXPECT_NEAR(unpaused, 0.5f, 1e-5f);
}

TEST_F(TweenValuesTest, ADelayedTweenTakesItsStartValueWhenTheDelayIsOver) {
    auto& target = scene().CreateObject("o").transform();
    tweens.LocalMoveX(target, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    StepTenths(3);
    EXPECT_EQ(target.localPosition().x, 0);
    // Moved while the delay still runs. Had the tween taken its start when it was created, x would
    // end this test at 5 instead of 8.
    target.SetLocalPosition({6, 0, 0});
    StepTenths(7);  // the delay ends at 0.5 s; 0.5 s into a move from 6 to 10
    EXPECT_NEAR(target.localPosition().x, 8, 1e-4f);
}

}  // namespace
