/*
 * Drives the ads manager against a scripted network that records calls as text, plays a chosen
 * course of a show and hands out its listeners so a test can report events itself. Reports on a
 * rewarded video do not reach the caller's callbacks directly: they wait in a main-thread queue,
 * and each drain of it stands for a frame. A request ends with a single outcome, and a close that
 * is not marked as watched is held back for some frames in case a finish still follows. Tests
 * therefore request a show, set callbacks, report, drain and compare.
 */
#include "framework/services/ads/AdsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"

namespace {

using Modules::Ads::AdsManager;
using Modules::Ads::AdsSettings;
using Modules::Ads::AdType;
using Modules::Ads::BannerType;
using Modules::Ads::RewardedListener;
using Modules::Ads::RewardedOutcome;
using Platform::AdLogLevel;
using Platform::AdTypeFlags;
using Platform::ScriptedAdNetwork;
using ShowScript = Platform::ScriptedAdNetwork::ShowScript;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What a rewarded-video request told its caller.
struct RewardedRecord {
    int finishes = 0;
    // Keeps each outcome rather than the latest, so a request that ends twice is noticed.
    std::vector<RewardedOutcome> outcomes;

    // The callbacks hold this record's address, so it must neither move nor go away while work
    // that can reach them is still in the queue.
    void Listen(RewardedListener& listener) {
        listener.SetRewardVideoFinishCallback([this] { ++finishes; });
        listener.SetRewardVideoEndCallback([this](RewardedOutcome outcome) { outcomes.push_back(outcome); });
    }
};

class AdsManagerTest : public ::testing::Test {
protected:
    // Unsets the variable for the whole test, so a key set on the machine that runs the tests
    // cannot replace the one in the settings.
    AdsManagerTest() : variable("ZINDARA_ADS_APP_KEY", std::nullopt) {}

    std::unique_ptr<AdsManager> MakeManager(AdsSettings settings = {true, false, Modules::Ads::ALL_AD_TYPES,
                                                                    AdLogLevel::None, "test-app-key"}) {
        auto manager = std::make_unique<AdsManager>(std::make_shared<const AdsSettings>(std::move(settings)),
                                                    network, queue);
        // Taken after construction, so NewCalls leaves out the start-up calls. The count belongs
        // to the present network: a test that wants a fresh one must replace it before calling
        // this.
        calls = network->Calls().size();
        return manager;
    }

    // Drains the queue `frames` times, as that many frames do.
    void DrainFrames(int frames) {
        // The number of drains matters, not just emptying the queue, because a listener's wait for
        // a late finish is counted in them.
        for (int frame = 0; frame < frames; ++frame) {
            queue.Drain();
        }
    }

    // The calls made since the manager was built.
    std::vector<std::string> NewCalls() const {
        // Copies from the remembered position on, so the result stays valid when the network
        // records more calls.
        return {network->Calls().begin() + static_cast<std::ptrdiff_t>(calls), network->Calls().end()};
    }

    Testing::ScopedEnvironment variable;
    // Managers and listeners post to this queue. Managers are locals of the tests, so they are
    // gone before the fixture destroys it.
    Platform::MainThreadQueue queue;
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    std::size_t calls = 0;
};

TEST_F(AdsManagerTest, TheNetworkIsStartedOnceFromTheSettingsInOrder) {
    auto manager =
        MakeManager({true, true, AdType::Banner | AdType::Rewarded, AdLogLevel::Verbose, "test-app-key"});

    // Configuration comes before Initialize. Its argument combines the advert kinds as flags: 2
    // for banners and 4 for rewarded videos give 6. The match covers the whole list, so a second
    // start would fail too.
    EXPECT_THAT(network->Calls(),
                ElementsAre("SetLogLevel(2)", "SetTesting(1)", "MuteVideosIfCallsMuted(1)", "Initialize(6)"));
    EXPECT_EQ(network->appKey(), "test-app-key");
}

TEST_F(AdsManagerTest, TheAppKeyFromTheEnvironmentWinsOverTheSettingsFile) {
    {
        // Overrides the fixture's unset variable for this block only; leaving the block puts the
        // earlier state back.
        Testing::ScopedEnvironment key("ZINDARA_ADS_APP_KEY", "deployed-key");
        // The returned manager is dropped at once. The fixture still holds the network, which
        // remembers the key it was started with.
        MakeManager();
        EXPECT_EQ(network->appKey(), "deployed-key");
    }
    {
        Testing::ScopedEnvironment empty("ZINDARA_ADS_APP_KEY", "");
        // A fresh network, so the key left by the first block cannot stand in for the one checked
        // here.
        network = std::make_shared<ScriptedAdNetwork>();
        MakeManager();
        EXPECT_EQ(network->appKey(), "test-app-key") << "an empty variable does not count";
    }
}

TEST_F(AdsManagerTest, WithoutAnyAppKeyItWarnsAndStillStartsTheNetwork) {
    Testing::LogCapture log;
    MakeManager({true, false, Modules::Ads::ALL_AD_TYPES, AdLogLevel::None, ""});

    EXPECT_EQ(network->CountOf("Initialize"), 1u);
    // Stops the test if there is no message, since the next line reads the first one.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_THAT(log.Messages()[0].second, HasSubstr("ZINDARA_ADS_APP_KEY"));
}

TEST_F(AdsManagerTest, ABannerShowsAtTheAskedEdgeWithItsOwnShowStyle) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::Banner, true);

    manager->ShowBanner();
    manager->ShowBanner(BannerType::Top);
    manager->ShowBanner(BannerType::Left);
    manager->ShowBanner(BannerType::Right);
    manager->ShowBanner(BannerType::Bottom);

    // A request with no argument gives 2, the same as Bottom. Top, Left and Right give 4, 8 and 16
    // in the order asked.
    EXPECT_THAT(network->Shows(), ElementsAre(2, 4, 8, 16, 2));
    EXPECT_EQ(network->CountOf("SetBannerListener"), 5u) << "a fresh listener per request";
}

TEST_F(AdsManagerTest, NothingIsShownWhenNoAdvertOfTheKindIsLoaded) {
    auto manager = MakeManager();

    manager->ShowBanner(BannerType::Top);
    manager->ShowInterstitial();
    manager->ShowRewardedVideo();

    // Each request registers its listener first and asks for a loaded advert second. The negative
    // answer ends it there, so no Show appears in the list.
    EXPECT_THAT(NewCalls(), ElementsAre("SetBannerListener", "IsLoaded(2)", "SetInterstitialListener",
                                        "IsLoaded(1)", "SetRewardedVideoListener", "IsLoaded(4)"));
}

TEST_F(AdsManagerTest, ABannerWithNoPositionIsNotAskedFor) {
    auto manager = MakeManager();
    // A banner is loaded, so the refusal can only come from the missing position.
    network->SetLoaded(AdTypeFlags::Banner, true);
    Testing::LogCapture log;

    manager->ShowBanner(BannerType::None);

    EXPECT_THAT(network->Shows(), IsEmpty());
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(AdsManagerTest, HideBannerHidesWhetherOrNotABannerIsReportedLoaded) {
    for (const bool loaded : {true, false}) {
        network = std::make_shared<ScriptedAdNetwork>();
        auto manager = MakeManager();
        network->SetLoaded(AdTypeFlags::Banner, loaded);

        manager->HideBanner();

        // Hide is the only call: the manager does not ask first whether a banner is loaded, so the
        // loaded flag makes no difference.
        EXPECT_THAT(NewCalls(), ElementsAre("Hide(2)")) << (loaded ? "loaded" : "not loaded");
    }
}

TEST_F(AdsManagerTest, AnInterstitialShowsWithStyleOneAndItsListenerIsRegistered) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::Interstitial, true);

    auto listener = manager->ShowInterstitial();

    EXPECT_THAT(network->Shows(), ElementsAre(1));
    // The caller gets the very listener the network reports to, not a separate one.
    EXPECT_EQ(network->interstitialListener(), listener);
}

TEST_F(AdsManagerTest, ARewardedVideoShowsWithStyleThirtyTwo) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);

    auto listener = manager->ShowRewardedVideo();

    // The kind and the show style are separate sets of numbers: a rewarded video is asked about as
    // 4 but shown as 32, while style 4 is a banner at the top.
    EXPECT_THAT(NewCalls(), ElementsAre("SetRewardedVideoListener", "IsLoaded(4)", "Show(32)"));
    EXPECT_EQ(network->rewardedVideoListener(), listener);
}

TEST_F(AdsManagerTest, WithNoVideoLoadedTheRequestEndsAsNotAvailableFromTheQueueAndEarnsNothing) {
    auto manager = MakeManager();
    RewardedRecord record;

    // The end is put in the queue instead of being reported here, which gives the caller time to
    // set callbacks on the returned listener.
    auto listener = manager->ShowRewardedVideo();
    record.Listen(*listener);
    EXPECT_THAT(record.outcomes, IsEmpty()) << "nothing runs inside the request";

    queue.Drain();
    // The second drain would bring out a repeated end.
    queue.Drain();

    EXPECT_EQ(record.finishes, 0);
    EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::NotAvailable));
    EXPECT_EQ(listener->Outcome(), RewardedOutcome::NotAvailable);
}

TEST_F(AdsManagerTest, EveryWayAShownVideoGoesEndsTheRequestExactlyOnce) {
    // A close before the end is the only course here that needs the wait for a late finish.
    // Finishes are 1 only where the video completes.
    const struct {
        ShowScript script;
        RewardedOutcome outcome;
        int finishes;
    } cases[] = {
        {ShowScript::Completes, RewardedOutcome::Finished, 1},
        {ShowScript::ClosesEarly, RewardedOutcome::ClosedEarly, 0},
        {ShowScript::FailsToShow, RewardedOutcome::FailedToShow, 0},
        {ShowScript::Expires, RewardedOutcome::Expired, 0},
    };
    for (const auto& c : cases) {
        network = std::make_shared<ScriptedAdNetwork>();
        auto manager = MakeManager();
        network->SetLoaded(AdTypeFlags::RewardedVideo, true);
        network->SetShowScript(c.script);
        RewardedRecord record;

        // The scripted network reports inside Show, before the caller has set its
        // callbacks: they must still be heard.
        record.Listen(*manager->ShowRewardedVideo());
        EXPECT_THAT(record.outcomes, IsEmpty());
        // Past the wait for a finish that follows a close.
        DrainFrames(RewardedListener::LATE_FINISH_FRAMES + 2);

        EXPECT_EQ(record.finishes, c.finishes) << static_cast<int>(c.outcome);
        EXPECT_THAT(record.outcomes, ElementsAre(c.outcome));
    }
}

TEST_F(AdsManagerTest, TheFinishCallbackRunsBeforeTheEndCallback) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    network->SetShowScript(ShowScript::Completes);
    std::vector<std::string> order;

    auto listener = manager->ShowRewardedVideo();
    // Set in the opposite order to the one expected, so the result cannot come from the order of
    // the setters. A caller can rely on the reward being given before the end is announced.
    listener->SetRewardVideoEndCallback([&](RewardedOutcome) { order.emplace_back("end"); });
    listener->SetRewardVideoFinishCallback([&] { order.emplace_back("finish"); });
    queue.Drain();

    EXPECT_THAT(order, ElementsAre("finish", "end"));
}

TEST_F(AdsManagerTest, ASecondFinishCallbackReplacesTheFirst) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    int first = 0;
    int second = 0;

    auto listener = manager->ShowRewardedVideo();
    listener->SetRewardVideoFinishCallback([&] { ++first; });
    // The listener holds one finish callback, not a list, so setting it again drops the first.
    listener->SetRewardVideoFinishCallback([&] { ++second; });
    listener->OnRewardedVideoFinished(0.0, "");
    queue.Drain();

    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, TheRewardRunsWhateverAmountAndCurrencyTheNetworkNames) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    network->SetShowScript(ShowScript::Completes);
    // The finish callback receives no amount, and a negative one does not stop the reward. What a
    // reward is worth is left to the caller.
    network->SetReward(-3.5, "");
    RewardedRecord record;

    record.Listen(*manager->ShowRewardedVideo());
    queue.Drain();

    EXPECT_EQ(record.finishes, 1);
}

TEST_F(AdsManagerTest, LateAndRepeatedReportsDoNotEndARequestTwice) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    RewardedRecord record;
    auto listener = manager->ShowRewardedVideo();
    record.Listen(*listener);

    listener->OnRewardedVideoShown();
    listener->OnRewardedVideoFinished(1.0, "coins");
    // The repeated finish, the close and the expiry all arrive before the queue is drained. The
    // request has its outcome from the first finish, so none of them may add another reward or
    // end.
    listener->OnRewardedVideoFinished(1.0, "coins");
    listener->OnRewardedVideoClosed(true);
    listener->OnRewardedVideoExpired();
    queue.Drain();

    EXPECT_EQ(record.finishes, 1);
    EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::Finished));
}

TEST_F(AdsManagerTest, ACloseThatSaysWatchedCountsAsFinished) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    RewardedRecord record;
    auto listener = manager->ShowRewardedVideo();
    record.Listen(*listener);

    // A close marked as watched pays without waiting for a finish. The finish that follows is then
    // a repeat and must not pay again.
    listener->OnRewardedVideoClosed(true);
    listener->OnRewardedVideoFinished(1.0, "coins");
    queue.Drain();

    EXPECT_EQ(record.finishes, 1);
    EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::Finished));
}

TEST_F(AdsManagerTest, AFinishReportedAfterTheCloseOfItsShowStillPaysExactlyOnce) {
    // Frames between the close (not watched, by the network's flag) and the finish.
    for (const int framesBetween : {0, 1, RewardedListener::LATE_FINISH_FRAMES}) {
        network = std::make_shared<ScriptedAdNetwork>();
        auto manager = MakeManager();
        network->SetLoaded(AdTypeFlags::RewardedVideo, true);
        RewardedRecord record;
        auto listener = manager->ShowRewardedVideo();
        record.Listen(*listener);

        listener->OnRewardedVideoShown();
        listener->OnRewardedVideoClosed(false);
        // The values cover no drain, one drain and the whole wait. LATE_FINISH_FRAMES is the
        // longest gap at which a finish still pays; one drain more and the request has ended.
        DrainFrames(framesBetween);
        EXPECT_THAT(record.outcomes, IsEmpty()) << framesBetween << " frames: the close waits";
        listener->OnRewardedVideoFinished(1.0, "coins");
        // Runs past the point where the held-back close would have reported ClosedEarly, which
        // shows that the finish cancelled it.
        DrainFrames(RewardedListener::LATE_FINISH_FRAMES + 2);

        EXPECT_EQ(record.finishes, 1) << framesBetween << " frames between";
        EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::Finished)) << framesBetween;
    }
}

TEST_F(AdsManagerTest, ACloseWithNoFinishInItsShowEndsAsClosedEarlyOnceTheWaitIsOver) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    RewardedRecord record;
    auto listener = manager->ShowRewardedVideo();
    record.Listen(*listener);

    listener->OnRewardedVideoShown();
    listener->OnRewardedVideoClosed(false);
    DrainFrames(RewardedListener::LATE_FINISH_FRAMES);
    EXPECT_THAT(record.outcomes, IsEmpty());
    // This is drain LATE_FINISH_FRAMES + 1 after the close, the first at which the request may end
    // as closed early.
    queue.Drain();
    EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::ClosedEarly));

    // A finish that comes after the wait pays nothing.
    listener->OnRewardedVideoFinished(1.0, "coins");
    // A second close must not start a new wait, so the queue is drained past that length again
    // before the outcomes are compared.
    listener->OnRewardedVideoClosed(false);
    DrainFrames(RewardedListener::LATE_FINISH_FRAMES + 2);
    EXPECT_EQ(record.finishes, 0);
    EXPECT_THAT(record.outcomes, ElementsAre(RewardedOutcome::ClosedEarly));
}

TEST_F(AdsManagerTest, LoadReportsDoNotEndARequest) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    RewardedRecord record;
    auto listener = manager->ShowRewardedVideo();
    record.Listen(*listener);

    listener->OnRewardedVideoShown();
    // A load, a failed load and a click say nothing about how the running show ends, so the
    // request stays open. Failing to load must not be mistaken for failing to show.
    listener->OnRewardedVideoLoaded(false);
    listener->OnRewardedVideoFailedToLoad();
    listener->OnRewardedVideoClicked();
    queue.Drain();

    EXPECT_THAT(record.outcomes, IsEmpty());
    EXPECT_FALSE(listener->Outcome().has_value());
}

TEST_F(AdsManagerTest, ANewerRequestEndsTheOlderOneAsSupersededAndOnlyTheNewerCanEarn) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    RewardedRecord older;
    RewardedRecord newer;

    // The listener is kept here because the network's reference moves to the newer one with the
    // next request.
    auto olderListener = manager->ShowRewardedVideo();
    older.Listen(*olderListener);
    // The older show has not closed, so the new request ends it as superseded. A show that has
    // closed and waits for a finish is treated differently, as the tests below show.
    newer.Listen(*manager->ShowRewardedVideo());
    network->rewardedVideoListener()->OnRewardedVideoFinished(1.0, "coins");
    queue.Drain();
    // The older request has already ended, so its own listener must ignore this.
    olderListener->OnRewardedVideoFinished(1.0, "coins");  // a stray report for the old request
    queue.Drain();

    EXPECT_EQ(older.finishes, 0);
    EXPECT_THAT(older.outcomes, ElementsAre(RewardedOutcome::Superseded));
    EXPECT_EQ(newer.finishes, 1);
    EXPECT_THAT(newer.outcomes, ElementsAre(RewardedOutcome::Finished));
}

// The network reports to the newest request's listener. A finish of an earlier show
// that closed unwatched, reported after a newer request was made but before the newer
// show began, belongs to the earlier request: it pays that one (while its wait for a
// late finish lasts) and never the newer one.
TEST_F(AdsManagerTest, ALateFinishOfAnEarlierShowNeverPaysANewerRequest) {
    struct Case {
        const char* name;
        bool newerLoaded;
        int newerRequests;          // the finish reaches the last of them
        int framesBeforeTheFinish;  // after the newer requests
        bool earlierEarns;
        RewardedOutcome earlierOutcome;
        // Empty when the last request is still open at the end: it was shown, but the scripted
        // network reported nothing about it.
        std::vector<RewardedOutcome> lastOutcomes;  // of the last newer request
    };
    // In the first four rows the finish comes within the earlier wait, so the earlier request
    // earns. In the last row LATE_FINISH_FRAMES + 2 drains pass first; the earlier request ended
    // one drain before that, and the finish pays nobody.
    const Case cases[] = {
        {"the newer show has not begun", true, 1, 0, true, RewardedOutcome::Finished, {}},
        {"a frame later", true, 1, 1, true, RewardedOutcome::Finished, {}},
        {"no newer video is loaded",
         false,
         1,
         1,
         true,
         RewardedOutcome::Finished,
         {RewardedOutcome::NotAvailable}},
        {"two newer requests, neither shown", true, 2, 0, true, RewardedOutcome::Finished, {}},
        {"after the earlier wait is over",
         true,
         1,
         RewardedListener::LATE_FINISH_FRAMES + 2,
         false,
         RewardedOutcome::ClosedEarly,
         {}},
    };
    for (const Case& c : cases) {
        network = std::make_shared<ScriptedAdNetwork>();
        auto manager = MakeManager();
        network->SetLoaded(AdTypeFlags::RewardedVideo, true);
        network->SetShowScript(ShowScript::ClosesEarly);
        RewardedRecord earlier;
        // Sized in full before any Listen call. Growing the vector later would move the records
        // and leave their callbacks with old addresses.
        std::vector<RewardedRecord> newer(static_cast<std::size_t>(c.newerRequests));
        // The scripted show closes inside this call. With no drain before the newer requests, the
        // earlier one is still waiting when they are made.
        earlier.Listen(*manager->ShowRewardedVideo());

        network->SetLoaded(AdTypeFlags::RewardedVideo, c.newerLoaded);
        // From here on shows report nothing, not even that they began, so a finish cannot yet
        // belong to a newer request.
        network->SetShowScript(ShowScript::ReportsNothing);
        for (RewardedRecord& record : newer) {
            record.Listen(*manager->ShowRewardedVideo());
        }
        DrainFrames(c.framesBeforeTheFinish);
        // Reported to the newest listener, which has to pass the finish back to the earlier
        // request instead of taking it.
        network->rewardedVideoListener()->OnRewardedVideoFinished(1.0, "coins");
        DrainFrames(RewardedListener::LATE_FINISH_FRAMES + 2);

        for (const RewardedRecord& record : newer) {
            EXPECT_EQ(record.finishes, 0) << c.name;
        }
        // Only the last newer request is compared; with two of them, the first has itself been
        // replaced by the second.
        EXPECT_EQ(newer.back().outcomes, c.lastOutcomes) << c.name;
        EXPECT_EQ(earlier.finishes, c.earlierEarns ? 1 : 0) << c.name;
        EXPECT_THAT(earlier.outcomes, ElementsAre(c.earlierOutcome)) << c.name;
    }
}

TEST_F(AdsManagerTest, ANewerShowStillEarnsWhileAnEarlierOneWaitsForItsLateFinish) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    network->SetShowScript(ShowScript::ClosesEarly);
    RewardedRecord earlier;
    RewardedRecord newer;
    earlier.Listen(*manager->ShowRewardedVideo());

    network->SetShowScript(ShowScript::Completes);
    // This show runs through to its finish, so the reward is its own although an earlier request
    // is still waiting for one.
    newer.Listen(*manager->ShowRewardedVideo());
    DrainFrames(RewardedListener::LATE_FINISH_FRAMES + 2);

    EXPECT_EQ(newer.finishes, 1);
    EXPECT_THAT(newer.outcomes, ElementsAre(RewardedOutcome::Finished));
    EXPECT_EQ(earlier.finishes, 0);
    // The earlier request keeps its own ending. Having closed before the newer request was made,
    // it is not reported as superseded.
    EXPECT_THAT(earlier.outcomes, ElementsAre(RewardedOutcome::ClosedEarly));
}

TEST_F(AdsManagerTest, AnEndCallbackSetAfterTheEndStillHearsTheOutcomeOnce) {
    auto manager = MakeManager();
    auto listener = manager->ShowRewardedVideo();
    queue.Drain();
    // The outcome is recorded even though no callback was set when the request ended.
    ASSERT_EQ(listener->Outcome(), RewardedOutcome::NotAvailable);

    std::vector<RewardedOutcome> outcomes;
    listener->SetRewardVideoEndCallback([&](RewardedOutcome outcome) { outcomes.push_back(outcome); });
    EXPECT_THAT(outcomes, IsEmpty()) << "it too runs from the queue";
    // The first drain delivers the outcome to the late callback and the second shows that it is
    // not delivered again.
    queue.Drain();
    queue.Drain();

    EXPECT_THAT(outcomes, ElementsAre(RewardedOutcome::NotAvailable));
}

TEST_F(AdsManagerTest, ReportsFromAnotherThreadReachTheCallerOnTheMainThread) {
    auto manager = MakeManager();
    network->SetLoaded(AdTypeFlags::RewardedVideo, true);
    const auto mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> finishedOn;
    std::optional<std::thread::id> endedOn;
    auto listener = manager->ShowRewardedVideo();
    listener->SetRewardVideoFinishCallback([&] { finishedOn = std::this_thread::get_id(); });
    listener->SetRewardVideoEndCallback([&](RewardedOutcome) { endedOn = std::this_thread::get_id(); });

    // The thread gets its own shared pointer to the listener, so it does not touch the fixture's
    // network while it runs.
    std::thread sdkThread([listener = network->rewardedVideoListener()] {
        listener->OnRewardedVideoFinished(1.0, "coins");
        listener->OnRewardedVideoClosed(true);
    });
    sdkThread.join();
    // Both reports have returned by now, yet no callback ran on the reporting thread; they were
    // only put in the queue.
    EXPECT_FALSE(finishedOn.has_value());
    queue.Drain();

    // An empty optional does not equal an id, so this also fails if the callback never ran.
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_EQ(endedOn, mainThread);
}

TEST_F(AdsManagerTest, DisposeDestroysTheBannerOnce) {
    auto manager = MakeManager();
    Platform::DI::IDisposable& containerHook = *manager;

    // Called through the interface a container would use, then directly, and then the destructor
    // runs: three chances to destroy the banner, of which one may reach the network.
    containerHook.Dispose();
    manager->Dispose();
    manager.reset();

    EXPECT_THAT(NewCalls(), ElementsAre("Destroy(2)"));
}

TEST_F(AdsManagerTest, AManagerThatEndsWithoutDisposeDestroysTheBannerItself) {
    auto manager = MakeManager();
    // The destructor does the clean-up that Dispose would have done. The network can still be read
    // afterwards because the fixture shares its ownership.
    manager.reset();

    EXPECT_THAT(NewCalls(), ElementsAre("Destroy(2)"));
}

TEST_F(AdsManagerTest, TheManagerNeedsSettingsAndANetwork) {
    EXPECT_THROW(AdsManager(nullptr, network, queue), std::invalid_argument);
    // The settings are present here, so the missing network is what the constructor refuses.
    EXPECT_THROW(AdsManager(std::make_shared<const AdsSettings>(), nullptr, queue), std::invalid_argument);
}

}  // namespace
