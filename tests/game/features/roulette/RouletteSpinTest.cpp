// The course of a spin on a hand-stepped tween driver: the turn, the prize, the
// flip and the completion; the final angle of the wheel; rewarded spins and their
// outcomes; the rewarded threshold and the interstitial count across a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/roulette/RouletteWorld.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "support/UIFixture.h"

namespace {

using RouletteTesting::RouletteWorld;
using RouletteTesting::SomeRoulette;

// What the slots show: each one's amount and icon, in slot order.
std::vector<std::pair<std::string, std::string>> Shown(RouletteWorld& world) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (Roulette::View::RouletteItemView* view : world.Window().Views()) {
        shown.emplace_back(view->TextLabel()->text(), view->CurrencyImage()->sprite());
    }
    return shown;
}

// Tests share one preferences store across the worlds they make, so calling Make twice in a test
// plays a restart: the saved count survives while the wallet, the network and the tweens start
// afresh.
class RouletteSpinTest : public Support::UITest {
protected:
    // Opens the screen as well, so the slots are already dealt when it returns. The default record
    // leaves the first 100 spins free and brings no interstitials, which keeps adverts out of the
    // tests that are not about them.
    RouletteWorld& Make(std::optional<Roulette::Configs::RouletteRemoteInfo> remote = SomeRoulette()) {
        // The old world has to be gone before the new one is built. Assigning alone would
        // construct the second while the first, with its tween driver, still stood. References
        // from an earlier Make dangle from here on.
        world.reset();
        world = std::make_unique<RouletteWorld>(scene(), preferences, std::move(remote));
        world->Open();
        return *world;
    }
    // Clicks, then runs the whole spin (the turn, the pause and the flip) and a bit.
    void SpinThrough(RouletteWorld& w) {
        w.Click();
        // The wheel stops about 5 s in, and the spin completes after 8.5 s but before 9.2 s, so
        // the button is live again when this returns.
        w.Advance(9.2f);
    }

    Platform::MemoryPreferences preferences;
    std::unique_ptr<RouletteWorld> world;
};

TEST_F(RouletteSpinTest,
       TheWonPrizeReachesTheWalletAsTheWheelStopsThenNewPrizesFollowTheFlipAndTheCountLast) {
    RouletteWorld& w = Make();
    // Set before the click, so that the prize to expect can be read off slot 2 in advance.
    w.random->forcedSlot = 2;
    const auto before = Shown(w);
    // The expected prize is the text shown before the spin, which ties the payment to what the
    // player saw.
    const float prize = std::stof(before[2].first);
    const Modules::Common::Key key =
        before[2].second == "coin" ? RouletteTesting::kCoin : RouletteTesting::kExperience;

    w.Click();
    EXPECT_FALSE(w.SpinButton().interactable());
    w.Advance(4.8f);
    EXPECT_FLOAT_EQ(w.Balance(key), 0.0f) << "the wheel still turns";
    w.Advance(0.3f);  // 5.1 s: stopped
    EXPECT_FLOAT_EQ(w.Balance(key), prize);
    EXPECT_EQ(Shown(w), before) << "the prizes stay until the board is edge-on";
    w.Advance(2.7f);  // 7.8 s: the board turns away
    EXPECT_EQ(Shown(w), before);
    EXPECT_GT(w.Window().BackgroundTurn(), 45.0f);
    // The flip is drawn by narrowing the board to the cosine of its turn: 60 degrees gives a width
    // of 0.5 and 90 degrees gives 0, the edge-on moment at which prizes can change unseen.
    EXPECT_NEAR(w.Window().RouletteBackground()->transform().localScale().x,
                std::cos(w.Window().BackgroundTurn() * 3.14159265f / 180.0f), 1e-4f);
    w.Advance(0.4f);  // 8.2 s: dealt anew while edge-on, turning back
    EXPECT_NE(Shown(w), before);
    // The new prizes are out but the spin is not yet counted, since the count is saved only on
    // completion.
    EXPECT_EQ(w.SavedCount(), 0);
    EXPECT_FALSE(w.SpinButton().interactable());
    w.Advance(1.1f);  // 9.3 s: complete (the flip starts in the frame after the stop)
    EXPECT_EQ(w.SavedCount(), 1);
    EXPECT_TRUE(w.SpinButton().interactable());
    EXPECT_FALSE(w.spin->IsSpinned());
    EXPECT_FLOAT_EQ(w.Window().RouletteBackground()->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w.Balance(key), prize) << "one prize per spin";
}

TEST_F(RouletteSpinTest, AClickInAnyPhaseOfASpinDoesNothing) {
    RouletteWorld& w = Make();
    w.Click();
    // A handle to the running turn. Comparing it with the window's current tween after each click
    // shows whether a second turn has replaced it.
    const Platform::Tweening::Tween turn = w.Window().SpinTween();
    // Clicks reach the window even while the button itself would refuse them: at
    // 1 and 4.5 s (turning), 6 s (pause), 7.5 s (flipping away) and 8.5 s (back).
    for (const float phase : {1.0f, 3.5f, 1.5f, 1.5f, 1.0f}) {
        w.Advance(phase);
        w.SpinButton().onClick.Raise();
        EXPECT_TRUE(w.spin->IsSpinned());
        EXPECT_TRUE(w.Window().SpinTween() == turn) << "after " << phase;
    }
    // The phases add up to 8.5 s, so this reaches 9.3 s, past the end of the spin. A count of 1
    // means that none of the five extra clicks was queued for later.
    w.Advance(0.8f);
    EXPECT_EQ(w.SavedCount(), 1);
    EXPECT_FALSE(w.spin->IsSpinned());
}

// `start` is the wheel's rotation in degrees before the first spin. `first` and `second` are the
// slots of two spins in a row, where -1 stands for the last slot, as the number of slots is known
// only once the window exists.
struct AngleCase {
    float start;
    int first;
    int second;
};

class RouletteAngleTest : public RouletteSpinTest, public ::testing::WithParamInterface<AngleCase> {};

// The second spin starts from wherever the first left the wheel, far below zero, so each case also
// covers a start that no test set by hand.
TEST_P(RouletteAngleTest, EachSpinTurnsClockwiseAtLeastTenTimesAndStopsWithTheWonSlotAtTheTop) {
    RouletteWorld& w = Make();
    Platform::Transform& wheel = w.Window().RouletteTransform()->transform();
    wheel.SetLocalRotation(GetParam().start);
    const int last = static_cast<int>(w.Window().Views().size()) - 1;
    for (int index : {GetParam().first, GetParam().second}) {
        index = index < 0 ? last : index;
        w.random->forcedSlot = index;
        const float from = wheel.localRotation();
        // Brings any angle into [0, 360). For -3645, dividing by 360 gives -10.125, the floor is
        // -11, and -3645 + 3960 = 315.
        const float fromTurn = from - 360.0f * std::floor(from / 360.0f);
        w.Click();
        // The spin runs from the folded angle, not the raw one, so the first step has to be
        // compared with that. After a stop at -3645 the wheel jumps to 315 and would otherwise
        // seem to turn back.
        float previous = fromTurn;
        // 52 steps of 0.1 s make 5.2 s, just past the stop, so the angle read afterwards is the
        // final one.
        for (int step = 0; step < 52; ++step) {
            w.Advance(0.1f);
            EXPECT_LE(wheel.localRotation(), previous) << "the wheel turns clockwise only";
            previous = wheel.localRotation();
        }
        const float to = wheel.localRotation();
        // Slot `index` sits that many slot angles round from the top, and turning the wheel back
        // by as much brings it up. With a slot angle of 45, slot 1 needs -45.
        const float expected = -w.Window().Angle() * static_cast<float>(index);
        // The remainder removes whole turns, so only the resting position is compared here, and
        // the number of turns separately below.
        EXPECT_NEAR(std::remainder(to - expected, 360.0f), 0.0f, 1e-3f);
        // Ten whole turns and the won slot's angle, from the start brought into [0, 360).
        EXPECT_NEAR(fromTurn - to, fromTurn + 3600.0f - expected, 1e-2f);
        // From 335 to slot 1 with a slot angle of 45 the wheel travels 335 + 3600 + 45 = 3980 and
        // ends at -3645. The shortest way is from 0 to slot 0, exactly 3600, which is why equality
        // is allowed.
        EXPECT_GE(fromTurn - to, 3600.0f);
        // The won slot's view is straight above the centre.
        const Platform::Vec3 centre = wheel.position();
        const Platform::Vec3 slot =
            w.Window().Views()[static_cast<std::size_t>(index)]->transform().position();
        EXPECT_NEAR(slot.x - centre.x, 0.0f, 0.05f);
        EXPECT_NEAR(slot.y - centre.y, w.Window().YOffset(), 0.05f);
        // Together with the 5.2 s above this completes the spin. Without it the button would still
        // be dead and the next click ignored.
        w.Advance(4.0f);
    }
    EXPECT_EQ(w.SavedCount(), 2);
}

// The starts are an untouched wheel, one a little short of a full turn and one at a quarter. The
// slots pair the first, the second and the last, and include the same slot twice running.
INSTANTIATE_TEST_SUITE_P(StartsAndSlots, RouletteAngleTest,
                         ::testing::Values(AngleCase{0.0f, 0, 1}, AngleCase{0.0f, 1, -1},
                                           AngleCase{0.0f, -1, 0}, AngleCase{335.0f, 0, 0},
                                           AngleCase{335.0f, 1, -1}, AngleCase{335.0f, -1, 1},
                                           AngleCase{90.0f, 0, -1}, AngleCase{90.0f, 1, 1},
                                           AngleCase{90.0f, -1, 0}));

// How a rewarded video request ends, other than finished.
enum class Unwatched { NotAvailable, FailsToShow, ClosesEarly, Expires, Superseded };

class RouletteUnwatchedVideoTest : public RouletteSpinTest,
                                   public ::testing::WithParamInterface<Unwatched> {};

// Each outcome must end the same way: the spin flag cleared, no turn, no prize and no count, and
// the button ready for another request.
TEST_P(RouletteUnwatchedVideoTest, ClearsTheSpinAtOnceSpinsAndCountsNothingAndTheNextClickAsksAgain) {
    // A threshold of 0 makes the very first spin ask for a video.
    RouletteWorld& w = Make(SomeRoulette(0));
    using Script = Platform::ScriptedAdNetwork::ShowScript;
    switch (GetParam()) {
        case Unwatched::NotAvailable:
            w.network->SetLoaded(Platform::AdTypeFlags::RewardedVideo, false);
            break;
        case Unwatched::FailsToShow:
            w.network->SetShowScript(Script::FailsToShow);
            break;
        case Unwatched::ClosesEarly:
            w.network->SetShowScript(Script::ClosesEarly);
            break;
        case Unwatched::Expires:
            w.network->SetShowScript(Script::Expires);
            break;
        case Unwatched::Superseded:
            // The first video stays silent, so only the competing request made after the click can
            // end it.
            w.network->SetShowScript(Script::ReportsNothing);
            break;
    }
    const float wheel = w.Window().RouletteTransform()->transform().localRotation();
    w.Click();
    // True for every outcome, even an unavailable video, because the answer arrives through the
    // main-thread queue and not within the click.
    EXPECT_TRUE(w.spin->IsSpinned());
    if (GetParam() == Unwatched::Superseded) {
        w.ads.ShowRewardedVideo();  // another feature's request
    }
    // Drains without stepping the tweens, so the flag must clear through the report alone and not
    // through a spin that ran its course.
    w.DrainQueue();

    EXPECT_FALSE(w.spin->IsSpinned());
    EXPECT_TRUE(w.SpinButton().interactable());
    // Longer than a whole spin, so a turn started late by mistake would show up in the angle, the
    // count or the wallet.
    w.Advance(10.0f);
    EXPECT_FLOAT_EQ(w.Window().RouletteTransform()->transform().localRotation(), wheel);
    EXPECT_EQ(w.SavedCount(), 0);
    EXPECT_FLOAT_EQ(w.Coins() + w.Balance(RouletteTesting::kExperience), 0.0f);

    // Listener registrations are counted instead of shows, so a request is noticed even when no
    // video is loaded. The number so far depends on the outcome, so only the increase is checked.
    const std::size_t asked = w.network->CountOf("SetRewardedVideoListener");
    w.Click();
    EXPECT_EQ(w.network->CountOf("SetRewardedVideoListener"), asked + 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RouletteUnwatchedVideoTest,
                         ::testing::Values(Unwatched::NotAvailable, Unwatched::FailsToShow,
                                           Unwatched::ClosesEarly, Unwatched::Expires,
                                           Unwatched::Superseded));

TEST_F(RouletteSpinTest, AFinishedVideoSpinsOnceEvenWhenTheFinishIsReportedTwice) {
    RouletteWorld& w = Make(SomeRoulette(0));
    w.network->SetShowScript(Platform::ScriptedAdNetwork::ShowScript::Completes);
    w.Click();
    EXPECT_FALSE(w.Window().SpinTween().IsActive()) << "the spin waits for the video's report";
    w.queue.Drain();
    const Platform::Tweening::Tween turn = w.Window().SpinTween();
    EXPECT_TRUE(turn.IsActive());

    // A second report of the same finish. It must neither restart the turn nor add to the count.
    w.network->rewardedVideoListener()->OnRewardedVideoFinished(1.0, "reward");
    w.queue.Drain();
    EXPECT_TRUE(w.Window().SpinTween() == turn);
    w.Advance(9.2f);
    EXPECT_EQ(w.SavedCount(), 1);
    EXPECT_FALSE(w.spin->IsSpinned());
}

TEST_F(RouletteSpinTest, TheFirstSpinsUpToTheThresholdAreFreeAndEveryLaterOneInEveryRunNeedsAVideo) {
    {
        RouletteWorld& w = Make(SomeRoulette(3));
        for (int spin = 1; spin <= 3; ++spin) {
            EXPECT_FALSE(w.AdsImageShown()) << "before spin " << spin;
            SpinThrough(w);
            // Checked after each spin, because the threshold is compared with this saved number
            // and a missed save would put off the video.
            EXPECT_EQ(w.SavedCount(), spin);
        }
        EXPECT_EQ(w.Videos(), 0u);
        EXPECT_TRUE(w.AdsImageShown());
        // The fourth click asks for a video that reports nothing, so this spin never starts and
        // the saved count stays at 3 for the restart below.
        w.Click();
        EXPECT_EQ(w.Videos(), 1u);
    }
    // The saved count alone decides that this first spin of the new run needs a video. The new
    // world has its own network, so its videos are counted from 0 again.
    RouletteWorld& again = Make(SomeRoulette(3));
    EXPECT_EQ(again.SavedCount(), 3);
    EXPECT_TRUE(again.AdsImageShown());
    again.Click();
    EXPECT_EQ(again.Videos(), 1u);
    EXPECT_FALSE(again.Window().SpinTween().IsActive());
}

TEST_F(RouletteSpinTest, AnInterstitialFollowsEveryFourthSpinCountedOverRestarts) {
    {
        // The threshold of 100 keeps all spins free, so interstitials are the only full-screen
        // adverts here.
        RouletteWorld& w = Make(SomeRoulette(100, 4));
        std::vector<std::size_t> after;
        for (int spin = 1; spin <= 6; ++spin) {
            SpinThrough(w);
            after.push_back(w.Interstitials());
        }
        EXPECT_THAT(after, ::testing::ElementsAre(0u, 0u, 0u, 1u, 1u, 1u));
    }
    RouletteWorld& again = Make(SomeRoulette(100, 4));
    // Six spins are saved from the first run, so these are the 7th and 8th. A count kept per run
    // would bring the next interstitial only after the 4th spin here, not the 2nd.
    SpinThrough(again);
    EXPECT_EQ(again.Interstitials(), 0u) << "spin 7";
    SpinThrough(again);
    EXPECT_EQ(again.Interstitials(), 1u) << "spin 8";
}

TEST_F(RouletteSpinTest, ACountOfZeroBringsNoInterstitialAndAThresholdOfZeroMakesTheFirstSpinRewarded) {
    RouletteWorld& w = Make(SomeRoulette(0, 0));
    EXPECT_TRUE(w.AdsImageShown());
    w.network->SetShowScript(Platform::ScriptedAdNetwork::ShowScript::Completes);
    for (int spin = 0; spin < 4; ++spin) {
        w.Click();
        // Delivers the finish and starts the turn before time moves. Left to Advance, the turn
        // would start only after its first step and lose a tenth of a second of the 9.2.
        w.queue.Drain();
        w.Advance(9.2f);
    }
    EXPECT_EQ(w.SavedCount(), 4);
    EXPECT_EQ(w.Videos(), 4u);
    EXPECT_EQ(w.Interstitials(), 0u);
}

TEST_F(RouletteSpinTest, LeavingTheScreenMidSpinStillPaysAndCompletesAndReturningShowsTheNewPrizes) {
    RouletteWorld& w = Make();
    w.random->forcedSlot = 0;
    const auto before = Shown(w);
    w.Click();
    w.Advance(2.0f);
    w.state.Close();
    EXPECT_FALSE(w.Window().IsOpened());
    // 2.0 s before closing and 7.2 s after make the usual 9.2 s, so being closed must not slow the
    // spin down.
    w.Advance(7.2f);
    EXPECT_EQ(w.SavedCount(), 1);
    // Slot 0 may hold either currency. Both balances begin at 0, so their sum equals the prize
    // whichever it is.
    EXPECT_FLOAT_EQ(w.Coins() + w.Balance(RouletteTesting::kExperience), std::stof(before[0].first));
    w.Open();
    EXPECT_TRUE(w.Window().IsOpened());
    EXPECT_NE(Shown(w), before);
}

TEST_F(RouletteSpinTest, DestroyingTheWindowMidSpinEndsTheTurnWithoutCompletion) {
    RouletteWorld& w = Make();
    w.Click();
    w.Advance(1.0f);
    // Taken before the window goes, since the tween can be reached through the window only while
    // that exists.
    const Platform::Tweening::Tween turn = w.Window().SpinTween();
    scene().Destroy(w.Window().gameObject());
    Step();
    // More time than a whole spin takes, so a prize or a completion still pending would have fired
    // by the end.
    w.Advance(10.0f);
    EXPECT_FALSE(turn.IsActive());
    EXPECT_EQ(w.SavedCount(), 0);
    EXPECT_FLOAT_EQ(w.Coins() + w.Balance(RouletteTesting::kExperience), 0.0f);
}

}  // namespace
