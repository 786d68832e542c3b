/*
 * Checks how a sequence places tweens, waits and callbacks on one timeline and runs them as the
 * engine is stepped. Tests build a sequence from tween handles, advance time in small steps or one
 * long one, then look at the target's transform and at a log filled by callbacks. They fix the
 * order of completions, the refusal of sequences that cannot run, and what happens to the contents
 * when a sequence is killed or its linked object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Text.h"
#include "support/TweenFixture.h"

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::TweenSetupError;

class SequenceTest : public Support::TweenTest {
protected:
    // Makes a new object on each call, so a test keeps the returned reference.
    Platform::Transform& Target() { return scene().CreateObject("target").transform(); }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherEachFromWhereThePreviousLeftOff) {
    auto& target = Target();
    // Both tweens are created while y is 0. The second, which ends at 0, must read its start value
    // when its turn comes; reading it at creation would leave it nowhere to move from.
    tweens.CreateSequence()
        .Append(tweens.LocalMoveY(target, 10, 1).SetEase(Ease::Linear))
        .Append(tweens.LocalMoveY(target, 0, 1).SetEase(Ease::Linear));
    const float expected[] = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
    for (float y : expected) {
        Step(1, 0.25f);
        EXPECT_NEAR(target.localPosition().y, y, 1e-4f);
    }
}

TEST_F(SequenceTest, JoinedTweensRunSideBySide) {
    auto& label = scene().CreateObject("fading text").AddComponent<Platform::UI::Text>();
    auto sequence = tweens.CreateSequence()
                        .Append(tweens.LocalMoveY(label.transform(), 100, 1).SetEase(Ease::Linear))
                        .Join(tweens.Fade(label, 0, 0.5f).SetEase(Ease::Linear));
    // Joined tweens share a start, so the longer one sets the duration: 1 and not 1.5.
    EXPECT_FLOAT_EQ(sequence.duration(), 1);
    StepTenths(3);
    EXPECT_NEAR(label.transform().localPosition().y, 30, 1e-3f);
    // At 0.3 s the fade is 0.3 / 0.5 = 60 percent done, leaving an alpha of 0.4.
    EXPECT_NEAR(label.alpha(), 0.4f, 1e-4f);
    StepTenths(3);
    EXPECT_EQ(label.alpha(), 0);
    EXPECT_TRUE(sequence.IsActive());
    // Comes to 1.1 s in all; the extra tenth keeps rounding in the summed steps from deciding the
    // result.
    StepTenths(5);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, WaitsCallbacksAndCompletionsComeInTimelineOrder) {
    auto& background = Target();
    auto step = [this](const char* name) { return [this, name] { log.push_back(name); }; };
    // The timeline is: wait from 0 to 2, narrow from 2 to 3, callback at 3, widen from 3 to 4,
    // callback at 4. Where several fall on the same moment, the tween's own completion comes
    // first, then the callback, and the sequence's completion last.
    tweens.CreateSequence()
        .AppendInterval(2)
        .Append(tweens.LocalScale(background, {0, 1, 1}, 1).OnComplete(step("edge-on")))
        .AppendCallback(step("deal new prizes"))
        .Append(tweens.LocalScale(background, {1, 1, 1}, 1).OnComplete(step("back")))
        .AppendCallback(step("spin counted"))
        .OnComplete(step("sequence done"));

    // At 1.9 s the wait is still running, so the scale is untouched.
    StepTenths(19);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(background.localScale().x, 1);
    StepTenths(12);  // 3.1 s
    EXPECT_EQ(log, (std::vector<std::string>{"edge-on", "deal new prizes"}));
    StepTenths(10);
    EXPECT_EQ(log, (std::vector<std::string>{"edge-on", "deal new prizes", "back", "spin counted",
                                             "sequence done"}));
}

TEST_F(SequenceTest, OneLongStepRunsEveryStepPassedInOrder) {
    auto& target = Target();
    tweens.CreateSequence()
        .Append(tweens.LocalMoveX(target, 5, 0.3f).OnComplete([&] { log.push_back("first"); }))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(tweens.LocalMoveX(target, 7, 0.3f).OnComplete([&] { log.push_back("second"); }))
        .OnComplete([&] { log.push_back("done"); });
    // Raises the clock's limit on one step above 5, so that a single step passes the whole 0.6 s
    // timeline.
    engine.clock().maximumDeltaTime = 10;
    Step(1, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "callback", "second", "done"}));
    EXPECT_EQ(target.localPosition().x, 7);
}

TEST_F(SequenceTest, AnInsertedTweenStartsAtItsTime) {
    auto& target = Target();
    tweens.CreateSequence()
        .Append(tweens.LocalMoveX(target, 10, 1).SetEase(Ease::Linear))
        .Insert(0.5f, tweens.LocalMoveY(target, 10, 0.5f).SetEase(Ease::Linear));
    StepTenths(5);
    EXPECT_NEAR(target.localPosition().y, 0, 1e-4f);
    StepTenths(3);
    // At 0.8 s the inserted tween has run 0.3 of its 0.5 s, so y is 10 * 0.6 = 6.
    EXPECT_NEAR(target.localPosition().y, 6, 1e-3f);
}

TEST_F(SequenceTest, TweensInASequenceAreRunByItAlone) {
    auto& target = Target();
    auto move = tweens.LocalMoveX(target, 10, 1).SetEase(Ease::Linear);
    tweens.CreateSequence().AppendInterval(1).Append(move);
    StepTenths(5);
    // Half a second in, the sequence is still in its interval. Had the driver stepped the tween as
    // well, x would be 5.
    EXPECT_EQ(target.localPosition().x, 0);  // not stepped by the driver too
    EXPECT_TRUE(move.IsActive());
    // The sequence alone counts as active, not the tween it holds.
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(SequenceTest, ASequenceThatCannotRunIsRefusedWhenItIsBuilt) {
    auto& target = Target();
    auto started = tweens.LocalMoveX(target, 1, 1);
    // One step is enough to start the tween, and a started tween can no longer be placed in a
    // sequence.
    StepTenths();
    auto sequence = tweens.CreateSequence();
    EXPECT_THROW(sequence.Append(started), TweenSetupError);
    // A default-made handle refers to no tween.
    EXPECT_THROW(sequence.Append(Platform::Tweening::Tween{}), TweenSetupError);

    auto twice = tweens.LocalMoveX(target, 1, 1);
    sequence.Append(twice);
    // A tween belongs to one sequence at most; two would both drive it.
    EXPECT_THROW(tweens.CreateSequence().Append(twice), TweenSetupError);

    EXPECT_THROW(sequence.Append(sequence), TweenSetupError);
    auto outer = tweens.CreateSequence();
    outer.Append(sequence);
    EXPECT_THROW(sequence.Append(outer), TweenSetupError);  // would hold itself

    StepTenths();
    EXPECT_THROW(outer.AppendInterval(1), TweenSetupError);  // started already
}

// The link goes to the window while the tween moves another object, so the sequence must end
// because of its link and not because its target is gone.
TEST_F(SequenceTest, ASequenceEndsWithItsLinkedObjectAndNothingInItCompletes) {
    auto& window = scene().CreateObject("roulette window");
    auto& background = scene().CreateObject("background").transform();
    auto sequence =
        tweens.CreateSequence()
            .Append(tweens.LocalScale(background, {0, 1, 1}, 1).OnComplete([&] { log.push_back("step"); }))
            .OnComplete([&] { log.push_back("done"); })
            .SetLink(window);
    StepTenths(5);
    scene().Destroy(window);
    StepTenths(10);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(log.empty());
    // The scale stays where it was halfway; a finished tween would have set it to 0.
    EXPECT_GT(background.localScale().x, 0);
}

TEST_F(SequenceTest, KillingWithCompletionFinishesEveryStepInOrder) {
    auto& target = Target();
    auto sequence = tweens.CreateSequence()
                        .Append(tweens.LocalMoveX(target, 5, 1).OnComplete([&] { log.push_back("a"); }))
                        .AppendInterval(3)
                        .AppendCallback([&] { log.push_back("b"); })
                        .OnComplete([&] { log.push_back("done"); });
    StepTenths();
    // Killed at 0.1 s with completion asked for: the move jumps to its end value, the three-second
    // wait is skipped, and the callbacks still run in timeline order.
    sequence.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
    EXPECT_EQ(target.localPosition().x, 5);
}

TEST_F(SequenceTest, KillingASequenceEndsTheTweensInIt) {
    auto& target = Target();
    auto move = tweens.LocalMoveX(target, 5, 1);
    auto sequence = tweens.CreateSequence().Append(move);
    StepTenths();
    sequence.Kill();
    // The handle was never killed directly; it ends because the sequence that runs it has ended.
    EXPECT_FALSE(move.IsActive());
    // Without completion the target stays where the kill left it, so the value is noted now and
    // must be the same two seconds later.
    const float x = target.localPosition().x;
    StepTenths(20);
    EXPECT_EQ(target.localPosition().x, x);
}

}  // namespace
