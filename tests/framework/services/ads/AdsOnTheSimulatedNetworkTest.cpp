// The ads manager over the simulated ad network, stepped frame by frame by the
// engine: the path a desktop run takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/services/ads/AdsManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"

namespace {

using Modules::Ads::AdsManager;
using Modules::Ads::AdsSettings;
using Modules::Ads::BannerType;
using Modules::Ads::RewardedOutcome;
using Platform::AdLogLevel;
using Platform::AdOverlay;
using Platform::AdTypeFlags;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The manager under test and the test body share one `network` object. The test acts as the player
// through it, for example with PressClose, and reads there what the manager's calls put on screen.
class AdsOnTheSimulatedNetworkTest : public Support::EngineTest {
protected:
    // Short times keep the tests to a few dozen frames: a load of 0.5 s is 30 frames at 60 a
    // second, and a video of 1.0 s is 60.
    static Platform::SimulatedAdTiming Timing() {
        Platform::SimulatedAdTiming timing;
        timing.loadSeconds = 0.5;
        timing.rewardedVideoSeconds = 1.0;
        return timing;
    }

    std::unique_ptr<AdsManager> MakeManager(AdLogLevel logLevel = AdLogLevel::None,
                                            std::string appKey = "test-app-key") {
        return std::make_unique<AdsManager>(
            std::make_shared<const AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES, logLevel,
                                                std::move(appKey)),
            network, engine.queue());
    }

    // Steps whole frames until `seconds` of play have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0) + 1); }

    // A key set in the machine's environment would win over the one given to MakeManager, so the
    // variable is unset for every test in this fixture.
    Testing::ScopedEnvironment noDeployedKey{"ZINDARA_ADS_APP_KEY", std::nullopt};
    std::shared_ptr<Platform::SimulatedAdNetwork> network =
        std::make_shared<Platform::SimulatedAdNetwork>(engine, Timing());
};

TEST_F(AdsOnTheSimulatedNetworkTest, AWatchedVideoPaysOnceOnTheMainThreadAfterThePlayerCloses) {
    auto manager = MakeManager();
    // The video has to be loaded before it can be shown; without this wait the request would end
    // as NotAvailable.
    StepSeconds(0.5);
    int finishes = 0;
    std::vector<RewardedOutcome> outcomes;

    auto listener = manager->ShowRewardedVideo();
    // Setting the callbacks after the show call is early enough, because the outcome arrives
    // through the engine's queue and no frame has been stepped yet.
    listener->SetRewardVideoFinishCallback([&] { ++finishes; });
    listener->SetRewardVideoEndCallback([&](RewardedOutcome outcome) { outcomes.push_back(outcome); });
    // A fatal check, since the next line dereferences the optional.
    ASSERT_TRUE(network->FullScreen().has_value());
    EXPECT_EQ(network->FullScreen()->kind, AdOverlay::Kind::RewardedVideo);

    StepSeconds(1.0);
    Step(2);  // the network's report, then the listener's own hop through the queue
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(outcomes, ElementsAre(RewardedOutcome::Finished));

    // The close comes after the finish was already reported. Counting finishes and collecting the
    // outcomes in a vector would reveal a second report, which a single optional would overwrite.
    network->PressClose();
    Step(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(outcomes, ElementsAre(RewardedOutcome::Finished));
}

TEST_F(AdsOnTheSimulatedNetworkTest, AVideoClosedEarlyEndsWithoutPay) {
    auto manager = MakeManager();
    StepSeconds(0.5);
    int finishes = 0;
    std::optional<RewardedOutcome> outcome;
    auto listener = manager->ShowRewardedVideo();
    listener->SetRewardVideoFinishCallback([&] { ++finishes; });
    listener->SetRewardVideoEndCallback([&](RewardedOutcome ended) { outcome = ended; });

    // Ten frames are about 0.17 s of a 1.0 s video, so the close falls well before the finish.
    Step(10);
    network->PressClose();
    Step(3);
    EXPECT_FALSE(outcome.has_value()) << "a finish reported after the close would still count";
    // The listener holds the early close back for this many frames in case a finish still arrives;
    // once they have passed it settles on ClosedEarly.
    Step(Modules::Ads::RewardedListener::LATE_FINISH_FRAMES);

    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(outcome, RewardedOutcome::ClosedEarly);
}

TEST_F(AdsOnTheSimulatedNetworkTest, ARequestBeforeAnyVideoLoadedEndsAsNotAvailable) {
    auto manager = MakeManager();
    std::optional<RewardedOutcome> outcome;

    // No frame has run since the manager was made, so the 0.5 s load cannot be done. The refusal
    // also goes through the callback, one frame later, and not through the return value.
    manager->ShowRewardedVideo()->SetRewardVideoEndCallback([&](RewardedOutcome ended) { outcome = ended; });
    Step();

    EXPECT_EQ(outcome, RewardedOutcome::NotAvailable);
    EXPECT_FALSE(network->FullScreen().has_value());
}

TEST_F(AdsOnTheSimulatedNetworkTest, TheTopBannerComesAndGoesAndDisposeTakesItAway) {
    auto manager = MakeManager();
    StepSeconds(0.5);

    manager->ShowBanner(BannerType::Top);
    ASSERT_TRUE(network->Banner().has_value());
    EXPECT_GT(network->Banner()->area.y, 0.5f);

    manager->HideBanner();
    EXPECT_FALSE(network->Banner().has_value());

    // Shown again so that Dispose has a visible banner to remove; it must drop the loaded ad as
    // well as the one on screen.
    manager->ShowBanner(BannerType::Top);
    manager->Dispose();
    EXPECT_FALSE(network->Banner().has_value());
    EXPECT_FALSE(network->IsLoaded(AdTypeFlags::Banner));
}

TEST_F(AdsOnTheSimulatedNetworkTest,
       ABannerAskedForAsTheManagerStartsShowsAtOnceAndAReloadedOneOnTheNextRequest) {
    // The home screen asks for its banner in the start-up frame.
    auto manager = MakeManager();
    manager->ShowBanner(BannerType::Top);
    ASSERT_TRUE(network->Banner().has_value());

    // A banner dropped and still loading is not shown; the request after the
    // reload shows the new one.
    network->Destroy(AdTypeFlags::Banner);
    // This request finds no loaded banner and is not remembered: 31 frames later the load time is
    // over, yet nothing appears until ShowBanner is called again.
    manager->ShowBanner(BannerType::Top);
    EXPECT_FALSE(network->Banner().has_value());
    StepSeconds(0.5);
    EXPECT_FALSE(network->Banner().has_value());
    manager->ShowBanner(BannerType::Top);
    EXPECT_TRUE(network->Banner().has_value());
}

TEST_F(AdsOnTheSimulatedNetworkTest, TheAppKeyIsNeverLoggedEvenAtTheVerboseLevel) {
    // Capturing starts before the manager is built, so that messages logged during its start-up
    // are searched too.
    Testing::LogCapture log;
    const std::string key = "key-only-the-ad-service-knows";

    auto manager = MakeManager(AdLogLevel::Verbose, key);
    StepSeconds(0.5);
    manager->ShowBanner(BannerType::Top);
    manager->ShowInterstitial();

    // With no messages the loop below would pass without checking anything.
    ASSERT_FALSE(log.Messages().empty());
    for (const auto& [level, message] : log.Messages()) {
        EXPECT_THAT(message, Not(HasSubstr(key)));
    }
}

TEST_F(AdsOnTheSimulatedNetworkTest, AnAppKeyFromTheEnvironmentIsNeverLoggedEither) {
    const std::string key = "deployed-key-from-the-build";
    // Replaces the fixture's unset variable for this test, so the manager resolves this key and
    // not the "test-app-key" passed in its settings.
    Testing::ScopedEnvironment deployed("ZINDARA_ADS_APP_KEY", key);
    Testing::LogCapture log;

    auto manager = MakeManager(AdLogLevel::Verbose);
    StepSeconds(0.5);

    EXPECT_TRUE(network->initialized());
    ASSERT_FALSE(log.Messages().empty());
    for (const auto& [level, message] : log.Messages()) {
        EXPECT_THAT(message, Not(HasSubstr(key)));
    }
}

}  // namespace
