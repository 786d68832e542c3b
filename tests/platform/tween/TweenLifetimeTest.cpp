/*
 * Checks how a tween ends: by a kill, by its own completion, by the loss of its target or linked
 * object, or with its driver, and what happens when a callback throws. Tests start tweens on the
 * fixture's driver, advance time with StepTenths in frames of 0.1 s, then compare the target, the
 * handle's IsActive and a log written by the callbacks. Callbacks run inside a driver step, so
 * several tests start, kill or step tweens from within one. There the order of creation matters,
 * since it is the order in which tweens are stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Text.h"
#include "support/TweenFixture.h"

namespace {

using Platform::Vec3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::TweenDriver;

class TweenLifetimeTest : public Support::TweenTest {
protected:
    // Callbacks append here as they run, so comparing the whole vector checks their order and
    // their number together, and an empty log shows that no completion ran.
    std::vector<std::string> log;
};

TEST_F(TweenLifetimeTest, KillingStopsWhereItIsAndRunsNoCompletion) {
    auto& target = scene().CreateObject("o").transform();
    // A linear ease lets the position be read as time: 3 of the 10 tenths of a move from 0 to 10
    // put x at 3.
    auto tween =
        tweens.LocalMoveX(target, 10, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("done"); });
    StepTenths(3);
    tween.Kill();
    // Ten more tenths would carry the move past its end, so a tween that was still stepped would
    // show up as x = 10 and a log entry.
    StepTenths(10);
    EXPECT_NEAR(target.localPosition().x, 3, 1e-4f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, KillingWithCompletionJumpsToTheEndAndCompletesOnce) {
    auto& target = scene().CreateObject("o").transform();
    auto tween = tweens.LocalMoveX(target, 10, 1).OnComplete([&] { log.push_back("done"); });
    StepTenths(3);
    tween.Kill(true);
    // The second kill meets a tween that has already ended. It must not run the completion again,
    // or the log would hold two entries.
    tween.Kill(true);
    StepTenths(10);
    EXPECT_EQ(target.localPosition().x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenLifetimeTest, RepeatedPunchesEachKillingTheLastWithCompletionEndOnTheRestingScale) {
    // A tap system: each gain kills the running punch with completion (which
    // puts the resting scale back) and starts a new one.
    auto& character = scene().CreateObject("pobbel");
    const Vec3 resting{2, 2, 1};
    character.transform().SetLocalScale(resting);
    // A default-constructed handle belongs to no tween, so the kill in the first pass has nothing
    // to do and the loop needs no special case.
    Tween punch;
    for (int tap = 0; tap < 6; ++tap) {
        // The kill has to come before the new punch is made. A punch swings around the scale it
        // finds, so one started on a half-swung scale would take that as its rest and the error
        // would grow with each tap.
        punch.Kill(true);
        punch = tweens.PunchScale(character.transform(), {0.5f, 0.5f, 0}, 0.3f, 10, 1)
                    .OnComplete([&] { character.transform().SetLocalScale(resting); })
                    .SetLink(character);
        // 0.1 s of a 0.3 s punch leaves the scale in mid-swing, so the next pass really does
        // interrupt a running punch.
        StepTenths();
        EXPECT_NE(character.transform().localScale(), resting);
    }
    // The last punch has 0.2 s left; four tenths take it well past its end without relying on the
    // rounding of summed frame times.
    StepTenths(4);
    EXPECT_EQ(character.transform().localScale(), resting);
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenLifetimeTest, ATweenLinkedToAnObjectDiesWithItUntouchedAndIncomplete) {
    auto& window = scene().CreateObject("window");
    auto& wheel = scene().CreateObject("wheel").transform();
    // The link names the window while the tween turns the wheel, so the wheel outlives the tween
    // and its angle can still be read afterwards.
    auto spin = tweens.Rotate(wheel, -3600, 5, Platform::Tweening::RotateMode::Beyond360)
                    .SetLink(window)
                    .OnComplete([&] { log.push_back("spin ended"); });
    StepTenths(5);
    scene().Destroy(window);
    // Read between Destroy and the next frame, so the comparison below fails if that frame still
    // turns the wheel.
    const float turned = wheel.localRotation();
    StepTenths(1);  // destroyed during the frame: the tween stops at once
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(wheel.localRotation(), turned);
    // Six more seconds exceed the 5 s of the spin, so a completion that was merely late would have
    // reached the log.
    StepTenths(60);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingIt) {
    auto& icon = scene().CreateObject("flying icon");
    auto& label = scene().CreateObject("label").AddComponent<Platform::UI::Text>();
    auto move = tweens.LocalMoveY(icon.transform(), 100, 1).OnComplete([&] { log.push_back("arrived"); });
    auto fade = tweens.Fade(label, 0, 1).OnComplete([&] { log.push_back("faded"); });
    StepTenths(2);
    // Once the next frame has run, `icon` and `label` may refer to objects that no longer exist.
    // What follows therefore reads only the handles and the log.
    scene().Destroy(icon);
    scene().Destroy(label.gameObject());
    StepTenths(20);  // the objects are gone; the tweens must not reach them
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, KillingWithCompletionATweenWhoseObjectIsGoneCallsNothing) {
    auto& character = scene().CreateObject("pobbel");
    auto punch =
        tweens.PunchScale(character.transform(), {1, 1, 0}, 1).OnComplete([&] { log.push_back("reset"); });
    StepTenths();
    scene().Destroy(character);
    StepTenths();
    // Completing a punch would normally put the start scale back and run the callback. With the
    // character gone there is no transform to write to, and the callback, which in real use might
    // touch the same object, must stay silent too.
    punch.Kill(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, ACompletionMayStartANewTweenWhichRunsFromTheNextFrame) {
    std::vector<float> second;
    tweens.DelayedCall(0.1f, [&] {
        log.push_back("first done");
        // The setter outlives the callback that creates it. Its reference to `second` still holds,
        // because it refers to the test's own vector and not to a copy inside the outer lambda.
        tweens.Float(0, 1, 0.2f, [&](float v) { second.push_back(v); }).SetEase(Ease::Linear);
    });
    StepTenths();
    EXPECT_EQ(log, (std::vector<std::string>{"first done"}));
    EXPECT_TRUE(second.empty());
    // The 0.2 s tween gets its two values in the first two of these frames, 0.1 / 0.2 = 0.5 and
    // then 1; the third frame must add nothing.
    StepTenths(3);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[0], 0.5f, 1e-4f);
    EXPECT_EQ(second[1], 1.0f);
}

TEST_F(TweenLifetimeTest, ACompletionMayKillATweenThatWouldStepLaterInTheSameFrame) {
    auto& target = scene().CreateObject("o").transform();
    // The callback is written before the tween it kills exists. The optional gives it something to
    // refer to and is filled before any step can run it.
    std::optional<Tween> victim;
    // Created first, so it is stepped ahead of the victim. At 0.25 s it falls due in the third
    // frame, when the victim has made two steps of 1 and stands at x = 2.
    tweens.DelayedCall(
        0.25f, [&] { victim->Kill(); }, false);
    victim =
        tweens.LocalMoveX(target, 10, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("victim"); });
    StepTenths(3);
    const float x = target.localPosition().x;
    EXPECT_NEAR(x, 2.0f, 1e-4f);  // killed in the third frame, before its step of that frame
    StepTenths(10);
    EXPECT_EQ(target.localPosition().x, x);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, ACompletionMayCompleteAnotherTweenWhichThenCompletesOnlyOnce) {
    auto& target = scene().CreateObject("o").transform();
    Tween other = tweens.LocalMoveX(target, 10, 1).OnComplete([&] { log.push_back("other"); });
    tweens.DelayedCall(
        0.1f,
        [&] {
            log.push_back("first");
            other.Kill(true);
        },
        false);
    // Fifteen tenths run past the 1 s the move would have taken, so a second completion at its
    // natural end would appear in the log.
    StepTenths(15);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "other"}));
    EXPECT_EQ(target.localPosition().x, 10);
}

TEST_F(TweenLifetimeTest, ACompletionThatStepsTheDriverAgainLeavesTheRestOfTheOuterStepToRun) {
    // The first tween ends in the frame's step and its completion steps the
    // driver once more: the ended tween must stay in place until the outer
    // step is over, or the tweens after it would shift and one be skipped.
    std::vector<float> second;
    std::vector<float> third;
    // This tween has to be the first in the list: the fault being guarded against shows only when
    // others still wait for their turn behind the one that ends.
    tweens.DelayedCall(
        0.1f,
        [&] {
            log.push_back("first");
            tweens.Update(0.1f, 0.1f);
        },
        false);
    tweens.Float(0, 1, 1, [&](float v) { second.push_back(v); }).SetEase(Ease::Linear);
    tweens.Float(0, 1, 1, [&](float v) { third.push_back(v); }).SetEase(Ease::Linear);
    StepTenths();

    // One entry shows that the inner step passes over the tween whose completion is still running.
    // Otherwise that callback would call Update again, and again from there.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    ASSERT_EQ(second.size(), 2u) << "stepped by the inner step, then by its own turn in the outer one";
    ASSERT_EQ(third.size(), 2u);
    // The inner step brings the value to 0.1 and the outer one adds another 0.1, so a tween that
    // missed its turn would have only one entry.
    EXPECT_NEAR(second[1], 0.2f, 1e-4f);
    EXPECT_NEAR(third[1], 0.2f, 1e-4f);
    EXPECT_EQ(tweens.activeCount(), 2u) << "the ended tween leaves the list once the outer step ends";
}

TEST_F(TweenLifetimeTest, AFloatTweenWithAnEmptySetterRunsToItsEndSettingNothing) {
    // Calling an empty std::function throws std::bad_function_call and calling a null function
    // pointer is undefined, so both kinds of missing setter have to be caught before the call.
    void (*noFunction)(float) = nullptr;
    tweens.Float(0, 1, 0.2f, std::function<void(float)>{}).OnComplete([&] {
        log.push_back("empty wrapper");
    });
    tweens.Float(0, 1, 0.2f, noFunction).OnComplete([&] { log.push_back("null function"); });
    StepTenths(3);
    EXPECT_EQ(log, (std::vector<std::string>{"empty wrapper", "null function"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetimeTest, AnUpdateCallbackMayKillItsOwnTween) {
    Tween self;
    int updates = 0;
    // `self` receives the handle only when the whole chain has returned. That is early enough,
    // because the update callback first runs in a later step.
    self = tweens.Float(0, 1, 1, [](float) {})
               .OnUpdate([&] {
                   if (++updates == 2) {
                       self.Kill();
                   }
               })
               .OnComplete([&] { log.push_back("done"); });
    // Twenty frames are twice the tween's length, so a kill that failed to hold would show both as
    // more updates and as a completion.
    StepTenths(20);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, KillAllEndsEveryTweenAndCanCompleteThem) {
    auto& target = scene().CreateObject("o").transform();
    tweens.LocalMoveX(target, 10, 1).OnComplete([&] { log.push_back("move"); });
    tweens.DelayedCall(5, [&] { log.push_back("call"); });
    EXPECT_EQ(tweens.activeCount(), 2u);
    // No frame has run yet, so neither tween has made a step. Completion still carries both to
    // their end, and for the delayed call that means running its function now instead of after 5
    // s.
    EXPECT_EQ(tweens.KillAll(true), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "call"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetimeTest, HandlesOutliveTheirDriverSafely) {
    Tween kept;
    {
        TweenDriver local;
        kept = local.DelayedCall(1, [] {});
        EXPECT_TRUE(kept.IsActive());
        // A new driver takes over as the current one for as long as it lives; its destruction
        // hands the role back to the fixture's driver, as the last check shows.
        EXPECT_EQ(&TweenDriver::Current(), &local);
    }
    EXPECT_FALSE(kept.IsActive());
    // The handle now belongs to a driver that is gone. Kills and setters on it must have no
    // effect, and the setters must still return something that can be chained.
    kept.Kill(true);
    kept.SetEase(Ease::OutBack).OnComplete([] {});
    EXPECT_EQ(&TweenDriver::Current(), &tweens);
}

}  // namespace

namespace {

class TweenFailureTest : public Support::TweenTest {};

TEST_F(TweenFailureTest, ACallbackThatThrowsLeavesTheOtherTweensAndTheFrameToRun) {
    std::vector<std::string> log;
    // Both calls fall due in the same 0.1 s frame and the throwing one comes first, so the second
    // runs only if the step goes on after the exception.
    tweens.DelayedCall(0.05f, [] { throw std::runtime_error("callback broke"); });
    tweens.DelayedCall(0.05f, [&] { log.push_back("second completed"); });
    // The capture has to start before the frame that reports the failure, and GetCapturedStderr
    // has to end it before stderr is used normally again.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(StepTenths());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, (std::vector<std::string>{"second completed"}));
    EXPECT_EQ(engine.frameFailureCount(), 1u);
    EXPECT_NE(reported.find("callback broke"), std::string::npos) << reported;
    EXPECT_NO_THROW(StepTenths());
}

}  // namespace
