// Level progression: experience reaching the threshold clears it, raises the level,
// saves it and asks for an interstitial; every experience change reports progress.

#include "game/core/player/controllers/PlayerLevelController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/common/keys/CommonKeys.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/core/Event.h"
#include "support/game/PlayerWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Player::Controllers::PlayerCurrencyController;
using Player::Controllers::PlayerLevelController;
using Player::Data::PlayerData;
using CurrencyModelPtr = PlayerCurrencyController::CurrencyModelPtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests start the level controller on a stored record, change the wallet and compare the
// order of what was told with the live and saved state. Start builds the world, the ads manager
// and the controller in that order, connects the recorders and loads the wallet last. Gain then
// sends experience through the wallet. Each recorded line samples the interstitial count as its
// event is raised, and the level line the saved level too, so the strings prove order as well as
// values. Start must run before a test touches world, level or wallet().
PlayerData Stored(float experience, int level = 0) {
    PlayerData player;
    player.level = level;
    player.currencies = {CurrencyData(CommonKeys::CoinKey, 0.0f),
                         CurrencyData(CommonKeys::ExperienceKey, experience)};
    return player;
}

// The player's wallet and level controller started as at start-up (threshold 100), with
// what the level controller tells recorded in order.
class LevelTest : public ::testing::Test {
protected:
    void Start(PlayerData stored) {
        world = std::make_unique<Support::Game::PlayerWorld>(Support::Game::SomePlayerRemote(),
                                                             std::move(stored));
        ads = std::make_unique<Modules::Ads::AdsManager>(
            std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                              Platform::AdLogLevel::None, "test-app-key"),
            network, queue);
        level = std::make_unique<PlayerLevelController>(*ads, wallet(), *world->dataController,
                                                        *world->remoteController);
        // Initialize comes before the connections below, so the controller is set up before
        // anything listens to it.
        level->Initialize();
        connections.push_back(level->OnLevelChanged().Connect([this](int newLevel) {
            heard.push_back("level " + std::to_string(newLevel) + ", stored level " +
                            std::to_string(world->Stored().level) + ", interstitials " +
                            std::to_string(Interstitials()));
        }));
        connections.push_back(level->OnProgressChanged().Connect([this](float value, float needed) {
            heard.push_back("progress " + std::to_string(static_cast<int>(value)) + "/" +
                            std::to_string(static_cast<int>(needed)) + ", interstitials " +
                            std::to_string(Interstitials()));
        }));
        // Loading adds nothing to heard although the recorders are already connected: a start from
        // 99 expects an empty list, and a start from 150 does not level up until its first change.
        wallet().Execute();
    }

    PlayerCurrencyController& wallet() { return *world->wallet; }
    // Counts listener registrations on the scripted network as the sign of an interstitial
    // request. The count is cumulative, so later lines of heard go on showing 1.
    int Interstitials() const { return static_cast<int>(network->CountOf("SetInterstitialListener")); }
    CurrencyModelPtr Gain(float experience) {
        CurrencyModelPtr model;
        // EXPECT_TRUE is used because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(wallet().TryAddCurrency(CommonKeys::ExperienceKey, experience, model));
        return model;
    }
    // Looks for the key rather than a value above zero, because a cleared currency leaves the list
    // altogether.
    bool HoldsExperience() {
        for (const auto& model : wallet().Currencies()) {
            if (model->Key() == CommonKeys::ExperienceKey) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order: the connections go first, then the level controller,
    // then the ads manager and the world it was built from.
    Platform::MainThreadQueue queue;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    std::unique_ptr<Support::Game::PlayerWorld> world;
    std::unique_ptr<Modules::Ads::AdsManager> ads;
    std::unique_ptr<PlayerLevelController> level;
    std::vector<std::string> heard;
    std::vector<Platform::Connection> connections;
};

TEST_F(LevelTest, TheLevelComesFromTheSavedRecord) {
    Start(Stored(0.0f, 7));

    EXPECT_EQ(level->Level(), 7);
    EXPECT_EQ(level->ExperienceToIncreaseLevel(), 100.0f);
}

TEST_F(LevelTest, ReachingTheThresholdClearsExperienceRaisesTheLevelBeforeSavingItThenReportsAnEmptyLevel) {
    Start(Stored(90.0f, 2));

    Gain(10.0f);

    EXPECT_EQ(level->Level(), 3);
    // 90 + 10 equals the threshold of 100, which is enough. The level event comes while the record
    // still says 2, and progress follows once the interstitial has been asked for.
    EXPECT_THAT(heard,
                ElementsAre("level 3, stored level 2, interstitials 0", "progress 0/100, interstitials 1"));
    EXPECT_EQ(world->Stored().level, 3);
    EXPECT_FALSE(HoldsExperience());
    // The experience entry is gone from the saved list too, while the coin entry stays even at
    // zero.
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 0.0f)}));
}

TEST_F(LevelTest, OneChangeGivesOneLevelAtMostAndWhatLiesAboveTheThresholdIsLost) {
    Start(Stored(90.0f));

    Gain(50.0f);
    // 90 + 50 makes 140, but the 40 above the threshold is not carried over, so this gain ends at
    // 5 and not 45.
    const CurrencyModelPtr next = Gain(5.0f);

    EXPECT_EQ(level->Level(), 1);
    EXPECT_THAT(heard, ElementsAre("level 1, stored level 0, interstitials 0",
                                   "progress 0/100, interstitials 1", "progress 5/100, interstitials 1"));
    EXPECT_EQ(next->Value(), 5.0f);
}

TEST_F(LevelTest, BelowTheThresholdOnlyProgressIsReported) {
    Start(Stored(10.0f));

    Gain(20.0f);

    EXPECT_EQ(level->Level(), 0);
    EXPECT_THAT(heard, ElementsAre("progress 30/100, interstitials 0"));
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(LevelTest, ARemovalOfExperienceIsExaminedToo) {
    Start(Stored(150.0f));

    // 150 - 10 leaves 140, still over the threshold, so even a loss of experience raises the
    // level.
    ASSERT_TRUE(wallet().TryRemoveCurrency(CommonKeys::ExperienceKey, 10));

    EXPECT_EQ(level->Level(), 1);
    EXPECT_THAT(heard,
                ElementsAre("level 1, stored level 0, interstitials 0", "progress 0/100, interstitials 1"));
}

TEST_F(LevelTest, ACoinChangeRaisesNeitherEvent) {
    Start(Stored(99.0f));

    CurrencyModelPtr coins;
    // An amount far above 100 shows that the currency's key decides, not the size of the change.
    ASSERT_TRUE(wallet().TryAddCurrency(CommonKeys::CoinKey, 500.0f, coins));

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(level->Level(), 0);
}

TEST_F(LevelTest, LaterListenersGetTheClearedModelWithItsValueUnchanged) {
    Start(Stored(90.0f));
    std::vector<float> seen;
    // Connected after the controller's set-up, this listener hears the change when the entry is
    // already removed, yet the model still carries 90 + 10 = 100.
    connections.push_back(wallet().OnCurrencyChanged().Connect([&](const CurrencyModelPtr& model) {
        seen.push_back(model->Value());
        EXPECT_FALSE(HoldsExperience());
    }));

    Gain(10.0f);

    EXPECT_THAT(seen, ElementsAre(100.0f));
}

TEST_F(LevelTest, AfterDisposeExperienceChangesAreNoLongerFollowed) {
    Start(Stored(90.0f));

    level->Dispose();
    Gain(50.0f);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(level->Level(), 0);
    // The 140 stays in the wallet because clearing it is the level controller's work, not the
    // wallet's.
    EXPECT_TRUE(HoldsExperience());
}

}  // namespace
