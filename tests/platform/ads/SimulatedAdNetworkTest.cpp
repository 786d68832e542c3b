/*
 * Tests the simulated advert network through its public calls: adverts load after a delay, are
 * shown, pressed and closed, and report each step to listeners. Time moves only when a test calls
 * Advance or steps the engine. Reports take a second path: they are posted to the engine's
 * main-thread queue and reach the recording listener when a test drains it. State such as IsLoaded
 * or FullScreen can therefore be checked at once, but the report list only after Deliver.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/RecordingAdListeners.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Platform::AdLogLevel;
using Platform::AdOverlay;
using Platform::AdTypeFlags;
using Platform::Rect;
using Platform::ShowStyle;
using Platform::SimulatedAdNetwork;
using Platform::SimulatedAdTiming;
using Platform::Vec2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The flags combine as bits. Mrec is left out because the network does not serve it.
constexpr int kServedKinds = AdTypeFlags::Interstitial | AdTypeFlags::Banner | AdTypeFlags::RewardedVideo;

// Short times keep the sums easy to follow, and 0.5 and 1.0 are exact in binary. No time for
// closing by itself is set here; SelfClosing adds that.
SimulatedAdTiming QuickTiming() {
    SimulatedAdTiming timing;
    timing.loadSeconds = 0.5;
    timing.rewardedVideoSeconds = 1.0;
    timing.rewardAmount = 3.0;
    timing.rewardCurrency = "coins";
    return timing;
}

// Areas are fractions of the screen with y growing upwards, as the top banner's y of 0.92 shows.
// Press takes a point in the same units.
Vec2 CentreOf(const Rect& area) {
    return {area.x + area.width / 2, area.y + area.height / 2};
}

class SimulatedAdNetworkTest : public Support::EngineTest {
protected:
    // Takes the timing as a parameter so that a derived fixture can change it before the network
    // is built.
    explicit SimulatedAdNetworkTest(SimulatedAdTiming timing = QuickTiming())
        : network(std::make_unique<SimulatedAdNetwork>(engine, timing)) {
        // One object listens for all three kinds, which is what puts their reports into one
        // ordered list.
        network->SetBannerListener(listeners);
        network->SetInterstitialListener(listeners);
        network->SetRewardedVideoListener(listeners);
    }

    // Initialises for every served kind and lets them load; the loaded reports are
    // delivered and cleared.
    void LoadEverything() {
        network->Initialize("test-app-key", kServedKinds);
        // Exactly the load time in QuickTiming, so the kinds still loading become ready in this
        // one call.
        network->Advance(0.5);
        // Must come before the clear. Reports still in the queue would otherwise arrive at the
        // test's own Deliver and spoil its list.
        Deliver();
        listeners->reports.clear();
    }

    void Deliver() { engine.queue().Drain(); }

    std::shared_ptr<Testing::RecordingAdListeners> listeners =
        std::make_shared<Testing::RecordingAdListeners>();
    std::unique_ptr<SimulatedAdNetwork> network;
};

TEST_F(SimulatedAdNetworkTest, TheFirstBannerIsReadyAtInitialisationAndTheOthersLoadAfterTheDelay) {
    network->Initialize("test-app-key", kServedKinds);
    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Banner)) << "the screen shown at start can have it";
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Interstitial));
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::RewardedVideo));

    network->Advance(0.4);
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Interstitial));

    // 0.4 + 0.1 reaches the load time of 0.5, so the adverts are ready at the limit itself and not
    // one step later.
    network->Advance(0.1);
    // A combined mask is loaded only when all its kinds are.
    EXPECT_TRUE(network->IsLoaded(kServedKinds));
    EXPECT_THAT(listeners->reports, IsEmpty()) << "reports wait for the main-thread queue";

    Deliver();
    EXPECT_THAT(listeners->reports,
                ElementsAre("banner loaded 50", "interstitial loaded", "rewarded loaded"));
}

TEST_F(SimulatedAdNetworkTest, ABannerAskedForAtInitialisationShowsAtOnce) {
    network->Initialize("test-app-key", kServedKinds);

    // No time has passed since Initialize, so this works only because the first banner skips the
    // load delay.
    network->Show(ShowStyle::BannerTop);

    ASSERT_TRUE(network->Banner().has_value());
    EXPECT_FLOAT_EQ(network->Banner()->area.y, 0.92f);
}

TEST_F(SimulatedAdNetworkTest, TheEngineClockDrivesLoadingEvenWhileTheGameIsPaused) {
    // A time scale of 0 stops scaled game time, so the adverts can load only if the network counts
    // unscaled time.
    engine.clock().timeScale = 0.0f;
    network->Initialize("test-app-key", AdTypeFlags::Interstitial);

    Step(31);  // just over half a second of frames

    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Interstitial));
}

TEST_F(SimulatedAdNetworkTest, OnlyTheKindsItWasInitialisedForLoad) {
    network->Initialize("test-app-key", AdTypeFlags::Banner | AdTypeFlags::Mrec);
    network->Advance(10.0);

    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Banner));
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Interstitial));
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::RewardedVideo));
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Mrec)) << "medium rectangles are never served";
    // The banner alone is ready, and that is not enough for a mask that also asks for the
    // interstitial.
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Banner | AdTypeFlags::Interstitial));
    // An empty mask counts as not loaded, although no kind in it is missing.
    EXPECT_FALSE(network->IsLoaded(0));
}

TEST_F(SimulatedAdNetworkTest, WithoutAnAppKeyNothingLoads) {
    Testing::LogCapture log;
    network->Initialize("", kServedKinds);
    network->Advance(10.0);

    EXPECT_FALSE(network->initialized());
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Banner));
    // One message for the refused call, and none from the ten seconds of advancing after it.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_THAT(log.Messages()[0].second, HasSubstr("needs an app key"));
}

TEST_F(SimulatedAdNetworkTest, OnlyTheFirstInitialisationCounts) {
    Testing::LogCapture log;
    network->Initialize("test-app-key", AdTypeFlags::Banner);
    // Asks for more kinds than the first call. The extra kinds must not start loading, and the
    // single message is the answer to this repeat.
    network->Initialize("test-app-key", kServedKinds);
    network->Advance(1.0);

    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Interstitial));
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(SimulatedAdNetworkTest, ABannerShowsAsAStripAtTheRequestedEdge) {
    LoadEverything();
    // Strips are 0.08 high or 0.15 wide. The top and right ones start at 1 - 0.08 = 0.92 and 1 -
    // 0.15 = 0.85, so they end exactly at the screen's edge.
    const struct {
        int style;
        Rect area;
    } cases[] = {{ShowStyle::BannerBottom, {0.0f, 0.0f, 1.0f, 0.08f}},
                 {ShowStyle::BannerTop, {0.0f, 0.92f, 1.0f, 0.08f}},
                 {ShowStyle::BannerLeft, {0.0f, 0.0f, 0.15f, 1.0f}},
                 {ShowStyle::BannerRight, {0.85f, 0.0f, 0.15f, 1.0f}}};
    for (const auto& c : cases) {
        // The banner is not hidden between cases, so each call after the first moves one that is
        // already showing.
        network->Show(c.style);
        Deliver();
        const auto banner = network->Banner();
        ASSERT_TRUE(banner.has_value()) << "style " << c.style;
        EXPECT_EQ(banner->kind, AdOverlay::Kind::Banner);
        EXPECT_FLOAT_EQ(banner->area.x, c.area.x) << "style " << c.style;
        EXPECT_FLOAT_EQ(banner->area.y, c.area.y) << "style " << c.style;
        EXPECT_FLOAT_EQ(banner->area.width, c.area.width) << "style " << c.style;
        EXPECT_FLOAT_EQ(banner->area.height, c.area.height) << "style " << c.style;
        EXPECT_FALSE(banner->closeButton.has_value());
    }
    EXPECT_EQ(listeners->reports.size(), 4u) << "each move is a new show";
}

TEST_F(SimulatedAdNetworkTest, AHiddenBannerStaysLoadedAndShowsAgain) {
    LoadEverything();
    network->Show(ShowStyle::BannerTop);
    // Repeats the same edge, so it adds no report. The two expected come from the first show and
    // from the one after Hide.
    network->Show(ShowStyle::BannerTop);

    network->Hide(AdTypeFlags::Banner);
    EXPECT_FALSE(network->Banner().has_value());
    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Banner));

    network->Show(ShowStyle::BannerBottom);
    Deliver();
    EXPECT_TRUE(network->Banner().has_value());
    EXPECT_THAT(listeners->reports, ElementsAre("banner shown", "banner shown"))
        << "showing it where it already is reports nothing";
}

TEST_F(SimulatedAdNetworkTest, ADestroyedBannerIsGoneUntilANewOneLoads) {
    LoadEverything();
    network->Show(ShowStyle::BannerTop);

    network->Destroy(AdTypeFlags::Banner);
    EXPECT_FALSE(network->Banner().has_value());
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Banner));

    // One load time brings a replacement. The earlier show does not carry over to it, so it is
    // loaded but not on screen.
    network->Advance(0.5);
    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Banner));
    EXPECT_FALSE(network->Banner().has_value()) << "a new banner waits for a show";
}

TEST_F(SimulatedAdNetworkTest, ShowingWhatIsNotLoadedReportsAFailedShow) {
    network->Initialize("test-app-key", kServedKinds);
    network->Destroy(AdTypeFlags::Banner);  // the first banner is dropped for one still loading
    Deliver();
    // Drops the loaded report that the first banner had already posted.
    listeners->reports.clear();
    network->Show(ShowStyle::Interstitial);
    network->Show(ShowStyle::BannerTop);
    network->Show(ShowStyle::RewardedVideo);
    Deliver();

    EXPECT_THAT(listeners->reports,
                ElementsAre("interstitial show failed", "banner show failed", "rewarded show failed"));
    EXPECT_THAT(network->Overlays(), IsEmpty());
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialShowsUntilItsCloseButtonIsPressed) {
    LoadEverything();
    network->Show(ShowStyle::Interstitial);

    // Taken while the advert is up, because the close button's area is needed for the press below.
    const auto shown = network->FullScreen();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->kind, AdOverlay::Kind::Interstitial);
    ASSERT_TRUE(shown->closeButton.has_value());
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Interstitial)) << "a shown advert is used up";

    network->Advance(60.0);
    EXPECT_TRUE(network->FullScreen().has_value()) << "it waits for the player";

    EXPECT_TRUE(network->Press(CentreOf(*shown->closeButton)));
    Deliver();
    EXPECT_FALSE(network->FullScreen().has_value());
    EXPECT_THAT(listeners->reports, ElementsAre("interstitial shown", "interstitial closed"));

    // Loading the next interstitial takes the usual 0.5 seconds, counted from the close.
    network->Advance(0.5);
    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::Interstitial)) << "the next one loads after a close";
}

TEST_F(SimulatedAdNetworkTest, OnlyOneFullScreenAdvertShowsAtATime) {
    LoadEverything();
    network->Show(ShowStyle::Interstitial);
    // Refused although the video is loaded, because the interstitial holds the screen. A refusal
    // does not use the video up.
    network->Show(ShowStyle::RewardedVideo);
    Deliver();

    EXPECT_EQ(network->FullScreen()->kind, AdOverlay::Kind::Interstitial);
    EXPECT_THAT(listeners->reports, ElementsAre("interstitial shown", "rewarded show failed"));
    EXPECT_TRUE(network->IsLoaded(AdTypeFlags::RewardedVideo)) << "the refused video stays loaded";
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoCountsDownThenReportsTheRewardAndTheClose) {
    LoadEverything();
    network->Show(ShowStyle::RewardedVideo);
    EXPECT_DOUBLE_EQ(network->FullScreen()->secondsLeft, 1.0);

    network->Advance(0.25);
    EXPECT_DOUBLE_EQ(network->FullScreen()->secondsLeft, 0.75);
    EXPECT_FALSE(network->FullScreen()->rewardEarned);

    // 0.25 + 0.8 = 1.05 runs past the video's one second. The time left stops at 0 and does not go
    // negative, and the advert stays up until it is closed.
    network->Advance(0.8);
    const auto watched = network->FullScreen();
    ASSERT_TRUE(watched.has_value()) << "the player closes it";
    EXPECT_TRUE(watched->rewardEarned);
    EXPECT_DOUBLE_EQ(watched->secondsLeft, 0.0);

    EXPECT_TRUE(network->PressClose());
    Deliver();
    EXPECT_THAT(listeners->reports,
                ElementsAre("rewarded shown", "rewarded finished 3 coins", "rewarded closed finished"));
}

TEST_F(SimulatedAdNetworkTest, ClosingARewardedVideoEarlyEarnsNothing) {
    LoadEverything();
    network->Show(ShowStyle::RewardedVideo);
    // Half of the one-second video, so the reward is not yet earned.
    network->Advance(0.5);

    network->PressClose();
    // Longer than both the rest of the video and the load time: the closed video must not finish
    // later, while its replacement has time to load.
    network->Advance(5.0);
    Deliver();

    EXPECT_THAT(listeners->reports, ElementsAre("rewarded shown", "rewarded closed early", "rewarded loaded"))
        << "no reward, and the next video loads";
    EXPECT_FALSE(network->PressClose()) << "nothing is left to close";
}

TEST_F(SimulatedAdNetworkTest, PressesOnAdvertsAreClicksAndAFullScreenAdvertTakesEveryPress) {
    LoadEverything();
    network->Show(ShowStyle::BannerBottom);
    // The middle of the bottom strip, which reaches from 0 to 0.08.
    EXPECT_TRUE(network->Press({0.5f, 0.04f}));
    EXPECT_FALSE(network->Press({0.5f, 0.5f})) << "a press beside the banner belongs to the game";

    network->Show(ShowStyle::Interstitial);
    // The same point that clicked the banner now counts for the advert on top, so the banner gets
    // no second click report.
    EXPECT_TRUE(network->Press({0.5f, 0.04f})) << "the interstitial covers the banner";
    EXPECT_TRUE(network->FullScreen().has_value()) << "a click does not close it";
    Deliver();

    EXPECT_THAT(listeners->reports,
                ElementsAre("banner shown", "banner clicked", "interstitial shown", "interstitial clicked"));
    EXPECT_EQ(network->Overlays().size(), 2u);
    EXPECT_EQ(network->Overlays()[0].kind, AdOverlay::Kind::Banner)
        << "the banner is drawn first, underneath";
}

TEST_F(SimulatedAdNetworkTest, EachReportGoesToTheListenerRegisteredWhenItIsMade) {
    network->Initialize("test-app-key", AdTypeFlags::RewardedVideo);
    network->Advance(0.5);  // the loaded report is made for the first listener
    auto newer = std::make_shared<Testing::RecordingAdListeners>();
    // The loaded report is still waiting in the queue when the listener changes. It must go to the
    // old one, so the receiver is fixed when a report is made and not when it is delivered.
    network->SetRewardedVideoListener(newer);

    network->Show(ShowStyle::RewardedVideo);
    Deliver();

    EXPECT_THAT(listeners->reports, ElementsAre("rewarded loaded"));
    EXPECT_THAT(newer->reports, ElementsAre("rewarded shown"));
}

TEST_F(SimulatedAdNetworkTest, ReportsAlreadyPostedArriveSafelyAfterTheNetworkIsGone) {
    LoadEverything();
    network->Show(ShowStyle::Interstitial);
    // The shown report is posted but not yet delivered. It must reach the listener without using
    // the network, which no longer exists when the queue runs.
    network.reset();

    Deliver();

    EXPECT_THAT(listeners->reports, ElementsAre("interstitial shown"));
}

TEST_F(SimulatedAdNetworkTest, AnUnknownShowStyleIsRefusedWithAWarning) {
    LoadEverything();
    Testing::LogCapture log;
    network->Show(64);
    Deliver();

    // An unknown style belongs to no kind of advert, so there is no failed-show report, only the
    // warning.
    EXPECT_THAT(listeners->reports, IsEmpty());
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_THAT(log.Messages()[0].second, HasSubstr("no show style 64"));
}

TEST_F(SimulatedAdNetworkTest, TheAppKeyNeverReachesTheLog) {
    // Installed before the first call so that the messages from initialisation are covered too.
    Testing::LogCapture log;
    network->SetLogLevel(AdLogLevel::Verbose);
    network->SetTesting(true);
    network->Initialize("key-7f3a-private", kServedKinds);
    network->Advance(0.5);
    network->Show(ShowStyle::BannerTop);

    // Without this the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(log.Messages().empty()) << "a verbose network writes about its work";
    for (const auto& [level, message] : log.Messages()) {
        EXPECT_THAT(message, ::testing::Not(HasSubstr("key-7f3a-private")));
    }
}

TEST_F(SimulatedAdNetworkTest, TestModeMarksTheAdvertsAsTestAdverts) {
    // Set before the adverts load, so the banner shown below was made in test mode.
    network->SetTesting(true);
    LoadEverything();
    network->Show(ShowStyle::BannerTop);

    EXPECT_THAT(network->Banner()->label, HasSubstr("Test"));
}

// Repeats the fixture with adverts that close themselves after half a second.
class SelfClosingAdNetworkTest : public SimulatedAdNetworkTest {
protected:
    // Static because it runs to produce the base constructor's argument, before any part of the
    // object has been built.
    static SimulatedAdTiming SelfClosing() {
        SimulatedAdTiming timing = QuickTiming();
        timing.autoCloseSeconds = 0.5;
        return timing;
    }
    SelfClosingAdNetworkTest() : SimulatedAdNetworkTest(SelfClosing()) {}
};

TEST_F(SelfClosingAdNetworkTest, FullScreenAdvertsCloseByThemselvesForRunsWithoutAPlayer) {
    LoadEverything();
    network->Show(ShowStyle::Interstitial);
    // The interstitial needs no watching, so its half second counts from the show.
    network->Advance(0.5);
    EXPECT_FALSE(network->FullScreen().has_value());

    network->Show(ShowStyle::RewardedVideo);
    // The video must first run its full second; only then does the half second before closing
    // begin, so it is still up here and gone after 1.5.
    network->Advance(1.0);  // watched
    EXPECT_TRUE(network->FullScreen().has_value());
    network->Advance(0.5);
    EXPECT_FALSE(network->FullScreen().has_value());
    Deliver();

    // The next interstitial loads 0.5 seconds after the first one closed, which falls inside the
    // one-second video. That is why its report stands between the video's shown and finished
    // reports.
    EXPECT_THAT(listeners->reports,
                ElementsAre("interstitial shown", "interstitial closed", "rewarded shown",
                            "interstitial loaded", "rewarded finished 3 coins", "rewarded closed finished"));
}

}  // namespace
