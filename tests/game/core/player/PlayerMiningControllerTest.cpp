// Timed mining: the recipes run once a second through the loop, paying whole costs and
// producing their gains only when everything was paid.

#include "game/core/player/controllers/PlayerMiningController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/common/keys/CommonKeys.h"
#include "platform/core/Event.h"
#include "platform/engine/Time.h"
#include "support/LoopFixture.h"
#include "support/game/PlayerWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Resource;
using Player::Configs::PlayerMiningRemoteInfo;
using Player::Controllers::PlayerMiningController;
using Player::Data::PlayerData;

// A mining controller is run by the test loop against a real wallet, and the balances, saves and
// events it leaves are checked. Start puts the recipes into the remote settings, builds the world,
// loads the wallet and adds the controller to the loop; MineOnce then moves time far enough for
// one run. The table of RecipeCase rows covers what a single run does to the balances, and the
// separate tests cover saves, pace and the case without recipes.
ResourceData Energy(float value, float max = 10.0f) {
    return ResourceData(CommonKeys::EnergyKey, Resource<float>(value, max));
}
CurrencyData Coins(float value) {
    return CurrencyData(CommonKeys::CoinKey, value);
}
CurrencyData Experience(float value) {
    return CurrencyData(CommonKeys::ExperienceKey, value);
}

class MiningTest : public Support::LoopTest {
protected:
    // Takes the controller off the loop while it is still alive: this body runs before the members
    // are destroyed, and the loop in the base class outlives them. The pointer is null if a test
    // never called Start.
    ~MiningTest() override {
        if (mining != nullptr) {
            loop.Remove(*mining);
        }
    }

    void Start(std::vector<PlayerMiningRemoteInfo> recipes, PlayerData stored) {
        auto remote = Support::Game::SomePlayerRemote();
        // The recipes must be in place before the world is built from these settings; changing the
        // local copy afterwards would not be part of what was handed over.
        remote.miningRemoteInfos = std::move(recipes);
        world = std::make_unique<Support::Game::PlayerWorld>(remote, std::move(stored));
        // The wallet is loaded before the controller joins the loop, so the first run already
        // finds the stored balances.
        world->wallet->Execute();
        mining = std::make_unique<PlayerMiningController>(*world->wallet, *world->remoteController);
        loop.Add(*mining);
    }

    // Runs the frames of one mining step: the timer gathers a second over four frames
    // and fires in the fifth.
    void MineOnce() { Step(5, 0.25f); }

    // Returns a copy, so a test compares a snapshot and cannot alter the live record through it.
    PlayerData Balances() const { return world->dataController->PlayerData(); }

    std::unique_ptr<Support::Game::PlayerWorld> world;
    // Declared after world and so destroyed before it, since the controller is built from the
    // world's wallet and remote controller.
    std::unique_ptr<PlayerMiningController> mining;
};

PlayerData Holding(std::vector<CurrencyData> currencies, std::vector<ResourceData> resources) {
    PlayerData player;
    player.currencies = std::move(currencies);
    player.resources = std::move(resources);
    return player;
}

// One mining step from a start, and the balances it leaves.
struct RecipeCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and hold only letters, digits and underscores.
    std::string name;
    std::vector<PlayerMiningRemoteInfo> recipes;
    PlayerData start;
    // The expected balances after the step; start holds those before it.
    std::vector<CurrencyData> currencies;
    std::vector<ResourceData> resources;
};

class RecipeTest : public MiningTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(RecipeTest, OneStepLeavesTheBalances) {
    const RecipeCase& recipe = GetParam();
    Start(recipe.recipes, recipe.start);

    MineOnce();

    // Vectors compare by position as well as value, so the order of the entries counts: a currency
    // gained for the first time has to come after those already held.
    EXPECT_EQ(Balances().currencies, recipe.currencies);
    EXPECT_EQ(Balances().resources, recipe.resources);
}

// Costs come first, then gains, each with resources before currencies. The two halves have the
// same types, so swapping them still compiles and turns costs into gains.
PlayerMiningRemoteInfo Recipe(std::vector<ResourceData> resourcesToRemove,
                              std::vector<CurrencyData> currenciesToRemove,
                              std::vector<ResourceData> resourcesToAdd,
                              std::vector<CurrencyData> currenciesToAdd) {
    return {std::move(resourcesToRemove), std::move(currenciesToRemove), std::move(resourcesToAdd),
            std::move(currenciesToAdd)};
}

// Costs lose their fraction and gains keep it: 6 energy less 2 (from 2.7) leaves 4, and 5 coins
// less 1 (from 1.9) plus 2.7 give 6.7. A refused cost ends its own list and blocks the gains, but
// nothing is given back and the other cost list is still taken: with 10 coins asked and 5 held,
// energy still falls from 6 to 4. In the three-cost row one coin is paid, 9 experience is refused
// against 2, and the last coin is never asked for. A gain of 3 energy on 9 stops at the maximum of
// 10.
INSTANTIATE_TEST_SUITE_P(
    Mining, RecipeTest,
    ::testing::Values(
        RecipeCase{"CostsAreWholeAndGainsAsConfigured",
                   {Recipe({Energy(2.7f)}, {Coins(1.9f)}, {}, {Coins(2.7f)})},
                   Holding({Coins(5.0f)}, {Energy(6.0f)}),
                   {Coins(6.7f)},
                   {Energy(4.0f)}},
        RecipeCase{"AnUnpaidCurrencyCostStillTakesTheResourceCostAndProducesNothing",
                   {Recipe({Energy(2.0f)}, {Coins(10.0f)}, {Energy(5.0f)}, {Experience(3.0f)})},
                   Holding({Coins(5.0f)}, {Energy(6.0f)}),
                   {Coins(5.0f)},
                   {Energy(4.0f)}},
        RecipeCase{"AnUnpaidResourceCostKeepsTheCurrenciesAlreadyTakenAndProducesNothing",
                   {Recipe({Energy(9.0f)}, {Coins(2.0f)}, {}, {Experience(3.0f)})},
                   Holding({Coins(5.0f)}, {Energy(6.0f)}),
                   {Coins(3.0f)},
                   {Energy(6.0f)}},
        RecipeCase{"TheCurrencyCostsStopAtTheFirstRefusal",
                   {Recipe({}, {Coins(1.0f), Experience(9.0f), Coins(1.0f)}, {}, {Coins(100.0f)})},
                   Holding({Coins(5.0f), Experience(2.0f)}, {}),
                   {Coins(4.0f), Experience(2.0f)},
                   {}},
        RecipeCase{"TheResourceCostsStopAtTheFirstRefusal",
                   {Recipe({Energy(1.0f), ResourceData({1, 9}, 1.0f), Energy(1.0f)}, {}, {}, {Coins(1.0f)})},
                   Holding({Coins(0.0f)}, {Energy(6.0f)}),
                   {Coins(0.0f)},
                   {Energy(5.0f)}},
        RecipeCase{"ResourceGainsStopAtTheCap",
                   {Recipe({}, {}, {Energy(3.0f)}, {})},
                   Holding({}, {Energy(9.0f)}),
                   {},
                   {Energy(10.0f)}},
        RecipeCase{"RecipesRunInOrderAndALaterOneCanSpendWhatAnEarlierOneMade",
                   {Recipe({}, {}, {}, {Coins(2.0f)}), Recipe({}, {Coins(2.0f)}, {Energy(1.0f)}, {})},
                   Holding({Coins(0.0f)}, {Energy(1.0f)}),
                   {Coins(0.0f)},
                   {Energy(2.0f)}},
        RecipeCase{"AGainOfACurrencyNotHeldStartsIt",
                   {Recipe({}, {}, {}, {Experience(0.5f)})},
                   Holding({Coins(1.0f)}, {}),
                   {Coins(1.0f), Experience(0.5f)},
                   {}}),
    [](const auto& test) { return test.param.name; });

TEST_F(MiningTest, EverySingleChangeSavesAndRaisesOnItsOwn) {
    std::vector<Platform::Connection> connections;
    Start({Recipe({Energy(1.0f)}, {Coins(1.0f)}, {Energy(2.0f)}, {Coins(3.0f), Experience(1.0f)})},
          Holding({Coins(5.0f), Experience(0.0f)}, {Energy(5.0f)}));
    int currencyEvents = 0;
    int resourceEvents = 0;
    connections.push_back(world->wallet->OnCurrencyChanged().Connect([&](const auto&) { ++currencyEvents; }));
    connections.push_back(world->wallet->OnResourceChanged().Connect([&](const auto&) { ++resourceEvents; }));
    // Read after Start, so that only the saves made by mining are counted.
    const int savesBefore = world->Saves();

    MineOnce();

    EXPECT_EQ(currencyEvents, 3);  // one removal, two gains
    EXPECT_EQ(resourceEvents, 2);  // one removal, one gain
    // The three currency and two resource changes each save by themselves; a single save at the
    // end of the run would give 1 here.
    EXPECT_EQ(world->Saves() - savesBefore, 5);
}

TEST_F(MiningTest, AtSixtyFramesASecondRecipesRunAboutOnceASecondAndNeverTwiceInAFrame) {
    std::vector<Platform::Connection> connections;
    Start({Recipe({}, {}, {}, {Coins(1.0f)})}, Holding({Coins(0.0f)}, {}));
    std::vector<int> frames;
    // The recipe has one gain and no cost, so each run raises one event and frames holds one entry
    // per run.
    connections.push_back(world->wallet->OnCurrencyChanged().Connect(
        [&](const auto&) { frames.push_back(Platform::Time::FrameCount()); }));

    Step(60);
    EXPECT_TRUE(frames.empty()) << "mined within the first second";

    Step(540);
    // 600 frames make ten seconds. The timer fires in a frame after the second is full, so a run
    // can take slightly more than 60 frames and nine runs are accepted as well as ten.
    ASSERT_GE(frames.size(), 9u);
    EXPECT_LE(frames.size(), 10u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i] - frames[i - 1], 60) << "between runs " << i - 1 << " and " << i;
    }
    // A set drops repeated frame numbers, so equal sizes mean that no two runs shared a frame.
    EXPECT_EQ(std::set<int>(frames.begin(), frames.end()).size(), frames.size());
}

TEST_F(MiningTest, WithoutRemoteRecipesNothingIsMined) {
    Start({}, Holding({Coins(1.0f)}, {Energy(1.0f)}));
    const int savesBefore = world->Saves();

    MineOnce();
    MineOnce();

    // Since every change saves on its own, an unchanged count shows that two steps touched no
    // balance.
    EXPECT_EQ(world->Saves(), savesBefore);
}

}  // namespace
