// A store card and its purchases: what the card shows, what a press pays and
// grants, in which order, and the rewarded-video flow.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common/keys/CommonKeys.h"
#include "game/features/store/view/StoreContentView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"
#include "support/game/StoreWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Modules::Common::Key;
using Modules::Common::Resource;
using Platform::ScriptedAdNetwork;
using Rewards::Configs::ResourceRewardType;
using Support::Game::CurrencyReward;
using Support::Game::ResourceReward;
using Support::Game::StoreItem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test follows the same path: it fills `items` with records, has the world make cards from
// them, presses a card's button, and reads the wallet, the saved data or the scripted ad network
// to see what the press did. The wallet starts with no experience and with 5 energy out of 10, and
// several expected values below rest on that.
class StorePurchaseTest : public Support::UITest {
protected:
    Player::Controllers::PlayerCurrencyController& Wallet() { return *world.rewards.player.wallet; }

    // The lookup is checked with EXPECT because ASSERT macros return without a value and so cannot
    // be used in a function that returns one. The key must be one the wallet already holds, since
    // the model is read straight after the check.
    float Currency(Key key) {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        EXPECT_TRUE(Wallet().TryGetCurrency(key, model));
        return model->Value();
    }
    float Coins() { return Currency(CommonKeys::CoinKey); }
    // Returns the amount and its limit together, so one comparison covers both: {5, 20} means 5
    // energy out of at most 20. A refill changes the first number, an expansion the second.
    Resource<float> Energy() {
        Player::Controllers::PlayerCurrencyController::ResourceModelPtr model;
        EXPECT_TRUE(Wallet().TryGetResource(CommonKeys::EnergyKey, model));
        return model->data.amount;
    }
    // A failed ASSERT here ends this helper and not the test that called it, so the test would go
    // on with its old balance.
    void GiveCoins(float amount) {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        ASSERT_TRUE(Wallet().TryAddCurrency(CommonKeys::CoinKey, amount, model));
    }

    // Presses the card's purchase button, then lets the ads' reports arrive.
    void Press(std::size_t card) {
        // A priced purchase is finished by the time Raise returns. A video purchase is not: its
        // result comes back through the ads queue, so the rewards appear only after the drain.
        world.cards.at(card)->PurchaseButton()->onClick.Raise();
        world.ads.queue.Drain();
    }

    std::string CostText(std::size_t card) { return world.cards.at(card)->CostText()->text(); }

    Support::Game::StoreWorld world{scene()};
    // Kept alive for the cards, as the remote defaults keep the store's record.
    std::vector<Store::Configs::StoreItemRemoteInfo> items;
};

// ---- the card ---------------------------------------------------------------------------------

TEST_F(StorePurchaseTest, ACardShowsItsDescriptionARewardLinePerRewardAndItsCost) {
    // The refill has amount 0 and is still expected to read "100%", so its line does not come from
    // the amount, while the expansion's 10 becomes "+10".
    items = {StoreItem("Power\npack", {CommonKeys::CoinKey, 60.0f},
                       {ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 10.0f),
                        ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 0.0f)})};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);
    Store::View::StoreItemView& card = *world.cards[0];

    EXPECT_EQ(card.DescriptionText()->text(), "Power\npack");
    std::vector<std::string> lines;
    // The lines are read from the layout's children in their order, so the check below covers the
    // order of the rewards as well as their text.
    for (Platform::Transform* line : card.ContentLayout()->children()) {
        auto* view = line->gameObject().GetComponent<Store::View::StoreContentView>();
        ASSERT_NE(view, nullptr);
        lines.push_back(view->IconImage()->sprite() + " " + view->AmountText()->text());
    }
    EXPECT_THAT(lines, ElementsAre("energy +10", "energy 100%"));
    EXPECT_EQ(CostText(0), "60<coin>");
    EXPECT_TRUE(card.CostText()->gameObject().activeSelf());
    EXPECT_FALSE(card.AdsImage()->gameObject().activeSelf());
}

TEST_F(StorePurchaseTest, AVideoCardShowsTheVideoSignInPlaceOfTheCost) {
    // The trailing true makes this a video item. The other items leave the argument out and get a
    // price label.
    items = {StoreItem("Free coins", {CommonKeys::CoinKey, 0.0f},
                       {CurrencyReward(CommonKeys::CoinKey, 15.0f)}, true)};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);

    EXPECT_TRUE(world.cards[0]->AdsImage()->gameObject().activeSelf());
    EXPECT_FALSE(world.cards[0]->CostText()->gameObject().activeSelf());
}

// The wallet takes whole amounts, so a card shows the truncated price it charges,
// and the sprite after it is the price currency's own.
struct PriceCase {
    const char* name;
    CurrencyData price;
    std::string shown;
    // Balances expected after the press. Both are checked in every case, so a charge taken from
    // the wrong currency shows up too.
    float coinsLeft;       // from 10 coins
    float experienceLeft;  // from 10 experience
};

TEST_F(StorePurchaseTest, ACardShowsTheTruncatedPriceItChargesWithTheCurrencysOwnSpriteNotTheCoinsAlways) {
    // 2.5 is truncated to 2, leaving 10 - 2 = 8 coins. 0.5 is truncated to 0, so the purchase goes
    // through and all 10 coins stay. Rounding to nearest would not be told apart by 2.5 alone in
    // every rounding mode, but a label reading "2.5" or a balance of 7.5 would fail.
    const std::vector<PriceCase> cases = {
        {"2.5 coins shows and charges 2", {CommonKeys::CoinKey, 2.5f}, "2<coin>", 8.0f, 10.0f},
        {"0.5 coins shows and charges 0", {CommonKeys::CoinKey, 0.5f}, "0<coin>", 10.0f, 10.0f},
        {"3 experience shows the experience sprite",
         {CommonKeys::ExperienceKey, 3.0f},
         "3<experience>",
         10.0f,
         7.0f},
    };
    // All records are added before the first card is made. A later push_back could reallocate the
    // vector and move records that the cards still need.
    for (const PriceCase& test : cases) {
        // The reward is zero coins, so a change in either balance can come only from the price.
        items.push_back(StoreItem(test.name, test.price, {CurrencyReward(CommonKeys::CoinKey, 0.0f)}));
    }
    GiveCoins(10.0f);
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
    ASSERT_TRUE(Wallet().TryAddCurrency(CommonKeys::ExperienceKey, 10.0f, model));
    // Cards are made in the order of the cases, so one index serves the case, its record and its
    // card.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        ASSERT_NE(world.MakeCard(items[index]), nullptr);
        EXPECT_EQ(CostText(index), cases[index].shown);

        Press(index);

        EXPECT_FLOAT_EQ(Coins(), cases[index].coinsLeft);
        EXPECT_FLOAT_EQ(Currency(CommonKeys::ExperienceKey), cases[index].experienceLeft);
        // Brings both balances back to 10 for the next case by adding just the difference: after
        // the first case 8 coins are left, so 2 are added, while an untouched balance gets 0.
        Wallet().TryAddCurrency(CommonKeys::CoinKey, 10.0f - Coins(), model);
        Wallet().TryAddCurrency(CommonKeys::ExperienceKey, 10.0f - Currency(CommonKeys::ExperienceKey),
                                model);
    }
}

TEST_F(StorePurchaseTest, APriceCurrencyWithoutAnInlineSpriteShowsTheCoinsSprite) {
    // A currency library made for this test alone, in which value 0 is the coin and value 1 is
    // experience. The world's own currencies stay as they are.
    Support::Game::CurrencyLibrary library(R"({"CurrencyConfigs": [
        {"key": {"id": 0, "value": 0}, "value": {"emojiTag": "<coin>", "icon": "coin"}},
        {"key": {"id": 0, "value": 1}, "value": {"emojiTag": "", "icon": "experience"}}]})");
    const Items::Currency::Factories::CurrencyFactory currencies(library.configurationsManager);
    // The factory, model and controller are put together by hand, because a card made through the
    // world would take its sprites from the world's currencies and not from the library above.
    // Rewards, ads and the window still come from the world.
    const Store::Managers::StoreFactory factory(world.rewards.factory, currencies);
    items = {
        StoreItem("Trade", {CommonKeys::ExperienceKey, 4.0f}, {CurrencyReward(CommonKeys::CoinKey, 1.0f)})};
    std::shared_ptr<Store::Models::StoreItemModel> model;
    std::string error;
    ASSERT_TRUE(factory.TryCreateStoreModel(items[0], model, error));

    Store::View::StoreItemView& card = *world.Window().CreateStoreItemView();
    // Constructing the controller is enough to fill in the card, as the text is checked with no
    // further call. The model is moved in and must not be used afterwards.
    const Store::Controllers::StoreItemController controller(
        world.ads.adsManager, world.rewards.manager, std::move(model), card, world.rewards.playerManager);

    // The number is still the price in experience, 4. Only the sprite falls back to the coin's.
    EXPECT_EQ(card.CostText()->text(), "4<coin>");
}

// ---- a priced purchase ------------------------------------------------------------------------

TEST_F(StorePurchaseTest, APurchasePaysAndSavesThenAppliesEachRewardInOrderEachSavedWithItsEvent) {
    items = {StoreItem("Bundle", {CommonKeys::CoinKey, 4.0f},
                       {CurrencyReward(CommonKeys::ExperienceKey, 3.0f),
                        ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 0.0f)})};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);
    // The coins are given before the listeners connect and before the saves are counted, so the
    // journal holds only what the press causes.
    GiveCoins(10.0f);
    std::vector<std::string> journal;
    auto& player = world.rewards.player;
    // Each entry notes the save count at the moment the event is raised. That is what shows a
    // change was saved before its listeners heard of it, which the final balances could not show.
    const Platform::Connection heard1 = Wallet().OnCurrencyChanged().Connect([&](const auto& model) {
        journal.push_back("currency " + std::to_string(model->Key().value) + " -> " +
                          std::to_string(static_cast<int>(model->Value())) + " after save " +
                          std::to_string(player.Saves()));
    });
    const Platform::Connection heard2 = Wallet().OnResourceChanged().Connect([&](const auto& model) {
        journal.push_back("resource -> " + std::to_string(static_cast<int>(model->data.amount.value)) +
                          " after save " + std::to_string(player.Saves()));
    });
    const int saves = player.Saves();

    Press(0);

    // The price goes first, 10 - 4 = 6 coins, then 0 + 3 = 3 experience, then energy from 5 up to
    // its limit of 10. The save count grows by one per step, so the three changes are not gathered
    // into one save.
    EXPECT_THAT(journal, ElementsAre("currency 0 -> 6 after save " + std::to_string(saves + 1),
                                     "currency 1 -> 3 after save " + std::to_string(saves + 2),
                                     "resource -> 10 after save " + std::to_string(saves + 3)));
    // Reads the stored data as well, since the journal above describes only the live models.
    const auto stored = player.Stored();
    EXPECT_FLOAT_EQ(stored.currencies.at(0).value, 6.0f);
    EXPECT_EQ(stored.resources.at(0).amount, (Resource<float>{10.0f, 10.0f}));
}

TEST_F(StorePurchaseTest, AnItemCanBeBoughtAgainAndEachPurchaseGrantsAgain) {
    items = {StoreItem("Tank", {CommonKeys::CoinKey, 3.0f},
                       {ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 5.0f)})};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);
    GiveCoins(7.0f);

    // Two purchases take 7 - 3 - 3 = 1 coin and raise the energy limit from 10 to 15 to 20. The
    // amount stays at 5, because an expansion does not fill what it adds.
    Press(0);
    Press(0);
    Press(0);  // one coin is not enough

    EXPECT_FLOAT_EQ(Coins(), 1.0f);
    EXPECT_EQ(Energy(), (Resource<float>{5.0f, 20.0f}));
}

TEST_F(StorePurchaseTest, APriceThePlayerCannotPayChangesNothing) {
    items = {StoreItem("Tank", {CommonKeys::CoinKey, 3.0f},
                       {ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 5.0f)})};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);
    GiveCoins(2.0f);
    // Counted after the coins are given, so a difference at the end can come only from the refused
    // press.
    const int saves = world.rewards.player.Saves();

    Press(0);

    EXPECT_FLOAT_EQ(Coins(), 2.0f);
    EXPECT_EQ(Energy(), (Resource<float>{5.0f, 10.0f}));
    EXPECT_EQ(world.rewards.player.Saves(), saves);
}

// ---- refused purchases ------------------------------------------------------------------------

// A wallet without any resource, where a refill has nothing to fill.
class StoreWithoutResourcesTest : public Support::UITest {
protected:
    // Starts from the usual player defaults and leaves 50 coins as the only currency and no
    // resources. It is static because it runs in the initializer of `world`, before the fixture is
    // fully built.
    static Player::Configs::PlayerRemoteInfo NoResources() {
        auto remote = Support::Game::SomePlayerRemote();
        remote.defaultPlayerData.resources.clear();
        remote.defaultPlayerData.currencies = {CurrencyData(CommonKeys::CoinKey, 50.0f)};
        return remote;
    }

    Support::Game::StoreWorld world{scene(), NoResources()};
    std::vector<Store::Configs::StoreItemRemoteInfo> items;
};

TEST_F(StoreWithoutResourcesTest, AnItemNoneOfWhoseRewardsCanApplyIsRefusedWithoutPayingWithOneErrorLine) {
    // Four ways to have nothing to grant: a refill with no resource to fill, a reward of type
    // None, an empty reward list, and a video item whose only reward is such a refill. The first
    // three cost 10 of the 50 coins, so a payment taken by mistake would be visible.
    items = {
        StoreItem("Refill", {CommonKeys::CoinKey, 10.0f},
                  {ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 0.0f)}),
        StoreItem("Nothing", {CommonKeys::CoinKey, 10.0f},
                  {ResourceReward(ResourceRewardType::None, CommonKeys::EnergyKey, 1.0f)}),
        StoreItem("Empty", {CommonKeys::CoinKey, 10.0f}, {}),
        StoreItem("Video refill", {CommonKeys::CoinKey, 0.0f},
                  {ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 0.0f)}, true),
    };
    for (const auto& item : items) {
        ASSERT_NE(world.MakeCard(item), nullptr) << item.label;
    }
    const int saves = world.rewards.player.Saves();
    // Capturing starts once the cards exist, so the messages counted below are those of the
    // presses.
    Testing::LogCapture log;

    for (std::size_t card = 0; card < items.size(); ++card) {
        // The ads queue is not drained here: the refusal and its log line must come from the press
        // itself.
        world.cards[card]->PurchaseButton()->onClick.Raise();
    }

    EXPECT_EQ(world.rewards.player.Saves(), saves);
    EXPECT_FLOAT_EQ(world.rewards.player.wallet->Currencies().at(0)->Value(), 50.0f);
    // The video item is refused before the network is asked to show anything, so the player does
    // not watch a video for nothing.
    EXPECT_EQ(world.ads.network->CountOf("Show"), 0u);
    const auto messages = log.Messages();
    // One message per card and no extras. ASSERT is needed because the loop below indexes both
    // lists together, relying on messages arriving in the order of the presses.
    ASSERT_EQ(messages.size(), items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(messages[index].first, Platform::LogLevel::Error);
        EXPECT_THAT(messages[index].second, HasSubstr("\"" + items[index].label + "\" is not sold"));
    }
}

TEST_F(StoreWithoutResourcesTest,
       AnItemWithOneRewardThatCanApplyIsSoldAndTheOthersReportFailureWithoutRefund) {
    items = {StoreItem("Mixed", {CommonKeys::CoinKey, 10.0f},
                       {ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 0.0f),
                        CurrencyReward(CommonKeys::ExperienceKey, 2.0f)})};
    ASSERT_NE(world.MakeCard(items[0]), nullptr);

    world.cards[0]->PurchaseButton()->onClick.Raise();

    const auto stored = world.rewards.player.Stored();
    // The full price is paid, 50 - 10 = 40, with nothing returned for the refill that could not
    // apply.
    EXPECT_EQ(stored.currencies.at(0).value, 40.0f);
    // Experience was not among this player's defaults, so the reward creates its entry, which
    // lands after the coins.
    EXPECT_EQ(stored.currencies.at(1), CurrencyData(CommonKeys::ExperienceKey, 2.0f));
    EXPECT_TRUE(stored.resources.empty());
}

// ---- the rewarded video -----------------------------------------------------------------------

class StoreVideoTest : public StorePurchaseTest {
protected:
    StoreVideoTest() {
        // The item carries a price of 5 although it is a video item. With 10 coins and a reward of
        // 15, a correct grant ends at 25, while a charged price would give 20.
        items = {StoreItem("Free stuff", {CommonKeys::CoinKey, 5.0f},
                           {CurrencyReward(CommonKeys::CoinKey, 15.0f),
                            ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 2.0f)},
                           true)};
        world.MakeCard(items[0]);
        GiveCoins(10.0f);
    }
};

TEST_F(StoreVideoTest, AFinishedVideoGrantsEveryRewardOnceInOrderAndTakesNoPrice) {
    // The script is set before the press, because the press is what starts the show.
    world.ads.network->SetShowScript(ScriptedAdNetwork::ShowScript::Completes);
    std::vector<std::string> journal;
    const Platform::Connection heard3 =
        Wallet().OnCurrencyChanged().Connect([&](const auto&) { journal.push_back("coins"); });
    const Platform::Connection heard4 =
        Wallet().OnResourceChanged().Connect([&](const auto&) { journal.push_back("energy"); });

    Press(0);
    // Press has already drained the queue once. Draining again runs anything queued in the
    // meantime, so a second grant arriving late would still be caught.
    world.ads.queue.Drain();

    EXPECT_THAT(journal, ElementsAre("coins", "energy"));
    EXPECT_FLOAT_EQ(Coins(), 25.0f);
    // Only the limit grows, 10 + 2 = 12. The amount remains 5.
    EXPECT_EQ(Energy(), (Resource<float>{5.0f, 12.0f}));
    EXPECT_EQ(world.ads.network->Shows(), std::vector<int>{Platform::ShowStyle::RewardedVideo});
}

TEST_F(StoreVideoTest, AVideoNotWatchedGrantsNothingAndLeavesTheCardUsable) {
    struct Case {
        const char* name;
        bool loaded;
        ScriptedAdNetwork::ShowScript script;
    };
    const Case cases[] = {
        {"not available", false, ScriptedAdNetwork::ShowScript::Completes},
        {"closed early", true, ScriptedAdNetwork::ShowScript::ClosesEarly},
        {"failed to show", true, ScriptedAdNetwork::ShowScript::FailsToShow},
    };
    // The cases share one card, so each outcome must also leave it able to take the next press.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        world.ads.network->SetLoaded(Platform::AdTypeFlags::RewardedVideo, test.loaded);
        world.ads.network->SetShowScript(test.script);
        Press(0);
        world.ads.queue.Drain();
        EXPECT_FLOAT_EQ(Coins(), 10.0f);
    }

    // After three presses without a reward the same card still works, and a finished video brings
    // the coins from 10 to 25.
    world.ads.network->SetLoaded(Platform::AdTypeFlags::RewardedVideo, true);
    world.ads.network->SetShowScript(ScriptedAdNetwork::ShowScript::Completes);
    Press(0);
    world.ads.queue.Drain();
    EXPECT_FLOAT_EQ(Coins(), 25.0f);
}

TEST_F(StoreVideoTest, TwoPressesAndOneFinishGrantOnceTheFirstRequestBeingSuperseded) {
    // The network reports nothing by itself, which leaves the test to call the listeners in an
    // order of its own choosing.
    world.ads.network->SetShowScript(ScriptedAdNetwork::ShowScript::ReportsNothing);
    Press(0);
    // Taken before the second press, which puts another listener in its place.
    const auto first = world.ads.network->rewardedVideoListener();
    Press(0);
    const auto second = world.ads.network->rewardedVideoListener();
    ASSERT_NE(first, second);

    // The first listener belongs to the superseded request and grants nothing. The second grants
    // on its first report and ignores the repeat, giving 10 + 15 = 25 and not 40 or 55.
    first->OnRewardedVideoFinished(1.0, "reward");
    second->OnRewardedVideoFinished(1.0, "reward");
    second->OnRewardedVideoFinished(1.0, "reward");
    world.ads.queue.Drain();
    world.ads.queue.Drain();

    EXPECT_FLOAT_EQ(Coins(), 25.0f);
}

}  // namespace
