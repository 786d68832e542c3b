// The wallet: its start-up from the saved record, every balance operation with its save
// and event, and the order listeners rely on.

#include "game/core/player/controllers/PlayerCurrencyController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/core/common/keys/CommonKeys.h"
#include "platform/core/Event.h"
#include "support/game/PlayerWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Key;
using Modules::Common::Resource;
using Player::Controllers::PlayerCurrencyController;
using Player::Data::PlayerData;
using CurrencyModelPtr = PlayerCurrencyController::CurrencyModelPtr;
using ResourceModelPtr = PlayerCurrencyController::ResourceModelPtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A key that the currency configuration does not list.
constexpr Key kUnconfigured{0, 7};

// The fields not set here keep the defaults of PlayerData. Leaving out the resources gives a
// wallet that holds none.
PlayerData Holding(std::vector<CurrencyData> currencies, std::vector<ResourceData> resources = {}) {
    PlayerData player;
    player.nickname = "Holder";
    player.currencies = std::move(currencies);
    player.resources = std::move(resources);
    return player;
}

// A wallet started from a stored record, with every event it raises recorded.
class WalletTest : public ::testing::Test {
protected:
    // Builds the world from the record, connects the recorders, then runs the wallet's start-up.
    // Connecting before Execute lets a test see whether start-up raises events. The save count is
    // taken last, so SavesSinceStart covers only what the test does afterwards.
    void Start(PlayerData stored) {
        world = std::make_unique<Support::Game::PlayerWorld>(Support::Game::SomePlayerRemote(),
                                                             std::move(stored));
        connections.push_back(wallet().OnCurrencyChanged().Connect([this](const CurrencyModelPtr& model) {
            currencyEvents.push_back(model);
            // Noting the save count at the moment of the event reveals the order: savesAtStart + 1
            // means the save came first, while savesAtStart would mean the event did. Currency and
            // resource events share this list.
            savesSeenByEvents.push_back(world->Saves());
        }));
        connections.push_back(wallet().OnResourceChanged().Connect([this](const ResourceModelPtr& model) {
            resourceEvents.push_back(model);
            savesSeenByEvents.push_back(world->Saves());
        }));
        wallet().Execute();
        savesAtStart = world->Saves();
    }

    // The world exists only after Start, or after a test has made one itself, so this must not be
    // called earlier.
    PlayerCurrencyController& wallet() { return *world->wallet; }
    int SavesSinceStart() const { return world->Saves() - savesAtStart; }
    Resource<float> StoredResource(std::size_t index = 0) const {
        return world->Stored().resources.at(index).amount;
    }

    // The world is made per test because the stored record has to be given when it is built.
    std::unique_ptr<Support::Game::PlayerWorld> world;
    std::vector<CurrencyModelPtr> currencyEvents;
    std::vector<ResourceModelPtr> resourceEvents;
    std::vector<int> savesSeenByEvents;
    int savesAtStart = 0;
    // Being the last member, the connections go first on destruction, before the wallet and the
    // vectors that their callbacks use.
    std::vector<Platform::Connection> connections;
};

TEST_F(WalletTest, StartUpBuildsAModelPerConfiguredSavedBalanceInRecordOrderWithoutSavingOrRaising) {
    // Experience comes before coins, with an unconfigured entry between them, to show that the
    // models follow the record's order and that a skipped entry leaves no gap.
    Start(Holding({CurrencyData(CommonKeys::ExperienceKey, 3.0f), CurrencyData(kUnconfigured, 9.0f),
                   CurrencyData(CommonKeys::CoinKey, 12.0f)},
                  {ResourceData(CommonKeys::EnergyKey, Resource<float>(4.0f, 10.0f))}));

    ASSERT_EQ(wallet().Currencies().size(), 2u);
    EXPECT_EQ(wallet().Currencies()[0]->Key(), CommonKeys::ExperienceKey);
    EXPECT_EQ(wallet().Currencies()[1]->Key(), CommonKeys::CoinKey);
    EXPECT_EQ(wallet().Currencies()[1]->Value(), 12.0f);
    // A loaded model starts with an old value of zero, so its delta is the whole balance until its
    // first change.
    EXPECT_EQ(wallet().Currencies()[1]->Delta(), 12.0f);
    ASSERT_EQ(wallet().Resources().size(), 1u);
    EXPECT_EQ(wallet().Resources()[0]->data.amount, Resource<float>(4.0f, 10.0f));
    EXPECT_EQ(savesAtStart, 1);  // the record written before the start, nothing since
    EXPECT_THAT(currencyEvents, IsEmpty());
    // The skipped entry stays in the record until its kind next changes.
    EXPECT_EQ(world->dataController->PlayerData().currencies.size(), 3u);
}

TEST_F(WalletTest, ASkippedEntryLeavesTheRecordAtTheNextChangeOfItsKindOnly) {
    // Both lists hold an entry that start-up skips, so the test can tell which of them a coin
    // change rewrites.
    Start(Holding({CurrencyData(kUnconfigured, 9.0f), CurrencyData(CommonKeys::CoinKey, 1.0f)},
                  {ResourceData(CommonKeys::EnergyKey, Resource<float>(4.0f, 10.0f)),
                   ResourceData({1, 9}, Resource<float>(1.0f, 1.0f))}));

    ASSERT_TRUE(wallet().TryRemoveCurrency(CommonKeys::CoinKey, 1));

    // The currency list is written anew from the models. The unconfigured entry is gone, and the
    // coins stay as an entry of 1 - 1 = 0.
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 0.0f)}));
    // The resource list was not rewritten, so its skipped entry is still there.
    EXPECT_EQ(world->Stored().resources.size(), 2u);
}

TEST_F(WalletTest, EveryOperationActsOnTheFirstOfTwoBalancesWithOneKey) {
    Start(Holding({CurrencyData(CommonKeys::CoinKey, 1.0f), CurrencyData(CommonKeys::CoinKey, 50.0f)}));
    ASSERT_EQ(wallet().Currencies().size(), 2u);

    CurrencyModelPtr model;
    // The first balance goes from 1 to 3 and the one of 50 is left as it was.
    EXPECT_TRUE(wallet().TryAddCurrency(CommonKeys::CoinKey, 2.0f, model));
    // The first balance holds 3, so taking 10 is refused even though the two hold 53 together.
    // Balances with one key are neither summed nor tried in turn.
    EXPECT_FALSE(wallet().TryRemoveCurrency(CommonKeys::CoinKey, 10));
    ASSERT_TRUE(wallet().TryGetCurrency(CommonKeys::CoinKey, model));

    EXPECT_EQ(model, wallet().Currencies()[0]);
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 3.0f),
                                                       CurrencyData(CommonKeys::CoinKey, 50.0f)}));
}

TEST_F(WalletTest, BeforeStartUpEveryLookupGivesAFreshZeroModel) {
    // The world is made without Start, so the wallet's Execute has not run and the 40 coins exist
    // in the record alone.
    world = std::make_unique<Support::Game::PlayerWorld>(Support::Game::SomePlayerRemote(),
                                                         Holding({CurrencyData(CommonKeys::CoinKey, 40.0f)}));

    CurrencyModelPtr coins;
    ASSERT_TRUE(world->wallet->TryGetCurrency(CommonKeys::CoinKey, coins));
    // The lookup succeeds with zero, so a caller cannot tell a wallet that has not started from
    // one without coins.
    EXPECT_EQ(coins->Value(), 0.0f);
    EXPECT_THAT(world->wallet->Currencies(), IsEmpty());
}

// ---- currencies ------------------------------------------------------------------------

TEST_F(WalletTest, AddingToABalanceKeepsTheOldValueSavesThenRaises) {
    Start(Holding({CurrencyData(CommonKeys::CoinKey, 10.0f)}));

    CurrencyModelPtr result;
    ASSERT_TRUE(wallet().TryAddCurrency(CommonKeys::CoinKey, 2.5f, result));

    // The out parameter is the wallet's own model and not a copy, so later changes to the balance
    // show through it.
    EXPECT_EQ(result, wallet().Currencies()[0]);
    EXPECT_EQ(result->Value(), 12.5f);
    EXPECT_EQ(result->OldValue(), 10.0f);
    EXPECT_EQ(result->Delta(), 2.5f);
    EXPECT_THAT(currencyEvents, ElementsAre(result));
    EXPECT_THAT(savesSeenByEvents, ElementsAre(savesAtStart + 1));  // saved before the event
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 12.5f)}));
}

// Experience is configured but absent from the record. The wallet makes a model for it, and with
// an old value of zero the delta equals the amount added.
TEST_F(WalletTest, AddingACurrencyTheWalletLacksAppendsABalanceOfTheAmount) {
    Start(Holding({CurrencyData(CommonKeys::CoinKey, 1.0f)}));

    CurrencyModelPtr result;
    ASSERT_TRUE(wallet().TryAddCurrency(CommonKeys::ExperienceKey, 7.0f, result));

    EXPECT_EQ(result->Value(), 7.0f);
    EXPECT_EQ(result->Delta(), 7.0f);
    // The new balance goes to the end, which keeps the existing positions in the wallet and in the
    // record.
    EXPECT_EQ(wallet().Currencies().back(), result);
    EXPECT_THAT(currencyEvents, ElementsAre(result));
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 1.0f),
                                                       CurrencyData(CommonKeys::ExperienceKey, 7.0f)}));
}

// Refused changes: false, no model, nothing saved, nothing raised.
struct RefusedChange {
    std::string name;
    // Returns true if the operation succeeded. The cases with an out parameter also return true if
    // a model was left in it, so one EXPECT_FALSE checks both halves of a refusal.
    std::function<bool(PlayerCurrencyController&)> change;
};

class RefusedChangeTest : public WalletTest, public ::testing::WithParamInterface<RefusedChange> {};

TEST_P(RefusedChangeTest, ChangesNothingSavesNothingAndRaisesNothing) {
    // The fractions matter: cases ask for 5 coins of 4.5 and for 3 energy of 2.9, which rounding
    // the balance up would allow.
    Start(Holding({CurrencyData(CommonKeys::CoinKey, 4.5f)},
                  {ResourceData(CommonKeys::EnergyKey, Resource<float>(2.9f, 10.0f))}));

    EXPECT_FALSE(GetParam().change(wallet()));

    EXPECT_EQ(SavesSinceStart(), 0);
    EXPECT_THAT(currencyEvents, IsEmpty());
    EXPECT_THAT(resourceEvents, IsEmpty());
    EXPECT_EQ(wallet().Currencies()[0]->Value(), 4.5f);
    EXPECT_EQ(wallet().Resources()[0]->data.amount, Resource<float>(2.9f, 10.0f));
    // The sizes show that a refused addition did not leave a new, empty balance behind.
    EXPECT_EQ(wallet().Currencies().size(), 1u);
    EXPECT_EQ(wallet().Resources().size(), 1u);
}

// The negated value is used as well: minus infinity is below the 2.9 energy held, so comparing
// with the balance alone would let it through, and 2.9 minus it is infinite.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Comparisons with NaN are false, so a test such as "more than held" does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Wallet, RefusedChangeTest,
    ::testing::Values(
        RefusedChange{"RemovingMoreCoinsThanHeld",
                      [](auto& w) { return w.TryRemoveCurrency(CommonKeys::CoinKey, 5); }},
        RefusedChange{"RemovingACurrencyNotHeld",
                      [](auto& w) { return w.TryRemoveCurrency(CommonKeys::ExperienceKey, 0); }},
        RefusedChange{"AddingAnUnconfiguredCurrency",
                      [](auto& w) {
                          // The model starts non-null, so the case fails if the refusal leaves the
                          // caller's old pointer in place.
                          CurrencyModelPtr model = std::make_shared<Items::Currency::Models::CurrencyModel>(
                              CurrencyData(), Items::Currency::Configs::CurrencyConfig());
                          return w.TryAddCurrency(kUnconfigured, 1.0f, model) || model != nullptr;
                      }},
        RefusedChange{"RemovingMoreEnergyThanHeld",
                      [](auto& w) { return w.TryRemoveResource(CommonKeys::EnergyKey, 3.0f); }},
        RefusedChange{"RemovingAResourceNotHeld",
                      [](auto& w) {
                          // The amount is zero, so too small a balance cannot be the reason: the
                          // removal is refused because there is no such resource to take from.
                          return w.TryRemoveResource({1, 5}, 0.0f);
                      }},
        RefusedChange{"FillingAResourceNotHeld",
                      [](auto& w) {
                          return w.TryCeilResource({1, 5});
                      }},
        RefusedChange{"AddingAnUnconfiguredResource",
                      [](auto& w) {
                          // This key is not configured, so no model can be made for it, unlike a
                          // configured resource that the wallet merely lacks.
                          ResourceModelPtr model;
                          return w.TryAddResource({1, 5}, 1.0f, model) || model != nullptr;
                      }},
        RefusedChange{"RaisingTheCapOfAnUnconfiguredResource",
                      [](auto& w) {
                          ResourceModelPtr model;
                          return w.TryAddResourceMax({1, 5}, 1.0f, model) || model != nullptr;
                      }},
        // Amounts that are not finite would make the record unsavable.
        RefusedChange{"AddingAnInfiniteAmountOfCoins",
                      [](auto& w) {
                          CurrencyModelPtr model;
                          return w.TryAddCurrency(CommonKeys::CoinKey, kInfinity, model) || model != nullptr;
                      }},
        RefusedChange{"AddingNotANumberOfANewCurrency",
                      [](auto& w) {
                          CurrencyModelPtr model;
                          // Experience is not held here, so this takes the path that starts a new
                          // balance, while the infinite coins above take the one that adds to an
                          // existing balance.
                          return w.TryAddCurrency(CommonKeys::ExperienceKey, kNaN, model) || model != nullptr;
                      }},
        RefusedChange{"AddingNotANumberOfEnergy",
                      [](auto& w) {
                          ResourceModelPtr model;
                          // The energy is already held, so here NaN would meet the capping at the
                          // max as well as the addition.
                          return w.TryAddResource(CommonKeys::EnergyKey, kNaN, model) || model != nullptr;
                      }},
        RefusedChange{"RemovingMinusInfiniteEnergy",
                      [](auto& w) { return w.TryRemoveResource(CommonKeys::EnergyKey, -kInfinity); }},
        RefusedChange{"RaisingTheEnergyCapByInfinity",
                      [](auto& w) {
                          // The cap is saved along with the value, so it has to stay finite too.
                          ResourceModelPtr model;
                          return w.TryAddResourceMax(CommonKeys::EnergyKey, kInfinity, model) ||
                                 model != nullptr;
                      }}),
    [](const auto& test) { return test.param.name; });

TEST_F(WalletTest, AnAdditionThatWouldOverflowTheBalanceIsRefused) {
    // The amount added is finite, but the largest float plus itself is infinity. Checking the
    // argument is therefore not enough; the sum has to be checked too.
    constexpr float kLargest = std::numeric_limits<float>::max();
    Start(Holding({CurrencyData(CommonKeys::CoinKey, kLargest)},
                  {ResourceData(CommonKeys::EnergyKey, Resource<float>(1.0f, kLargest))}));

    CurrencyModelPtr coins;
    ResourceModelPtr energy;
    EXPECT_FALSE(wallet().TryAddCurrency(CommonKeys::CoinKey, kLargest, coins));
    // Only the cap would overflow here: the energy itself is 1 and far from the limit.
    EXPECT_FALSE(wallet().TryAddResourceMax(CommonKeys::EnergyKey, kLargest, energy));

    EXPECT_EQ(wallet().Currencies()[0]->Value(), kLargest);
    EXPECT_EQ(wallet().Resources()[0]->data.amount.max, kLargest);
    EXPECT_EQ(SavesSinceStart(), 0);
}

TEST_F(WalletTest, RemovingExactlyTheBalanceLeavesZero) {
    Start(Holding({CurrencyData(CommonKeys::CoinKey, 5.0f)}));

    // Removing is allowed up to and including the whole balance: 5 of 5 succeeds, where 5 of 4.5
    // is refused.
    ASSERT_TRUE(wallet().TryRemoveCurrency(CommonKeys::CoinKey, 5));

    EXPECT_EQ(wallet().Currencies()[0]->Value(), 0.0f);
    EXPECT_EQ(wallet().Currencies()[0]->Delta(), -5.0f);
    EXPECT_THAT(currencyEvents, ElementsAre(wallet().Currencies()[0]));
    // An emptied balance stays in the wallet and in the record as a zero entry. Dropping it takes
    // ClearCurrency.
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 0.0f)}));
}

TEST_F(WalletTest, ClearingTakesEveryBalanceOfTheKeySavesAndRaisesNothing) {
    Start(Holding({CurrencyData(CommonKeys::ExperienceKey, 30.0f), CurrencyData(CommonKeys::CoinKey, 2.0f),
                   CurrencyData(CommonKeys::ExperienceKey, 4.0f)}));

    // Both experience entries go, 30 and 4, unlike the operations that act on the first match
    // only.
    wallet().ClearCurrency(CommonKeys::ExperienceKey);

    ASSERT_EQ(wallet().Currencies().size(), 1u);
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 2.0f)}));
    // One save covers both removed entries. No event follows, so a listener does not learn of a
    // clearing through OnCurrencyChanged.
    EXPECT_EQ(SavesSinceStart(), 1);
    EXPECT_THAT(currencyEvents, IsEmpty());

    // The next gain starts a new balance at the amount gained.
    CurrencyModelPtr experience;
    // The new balance is 5, not 35 or 9: nothing of the cleared entries is carried over.
    ASSERT_TRUE(wallet().TryAddCurrency(CommonKeys::ExperienceKey, 5.0f, experience));
    EXPECT_EQ(experience->Value(), 5.0f);
}

TEST_F(WalletTest, ClearingAKeyTheWalletLacksStillRewritesAndSaves) {
    Start(Holding({CurrencyData(kUnconfigured, 3.0f), CurrencyData(CommonKeys::CoinKey, 2.0f)}));

    // There is nothing to clear, yet the currency list is still rewritten from the models, which
    // drops the unconfigured entry from the record.
    wallet().ClearCurrency(CommonKeys::ExperienceKey);

    EXPECT_EQ(SavesSinceStart(), 1);
    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 2.0f)}));
}

TEST_F(WalletTest, LookingUpACurrencyNotHeldGivesADetachedZeroModel) {
    Start(Holding({}));

    CurrencyModelPtr coins;
    // True means that the currency is configured, not that the wallet holds it.
    ASSERT_TRUE(wallet().TryGetCurrency(CommonKeys::CoinKey, coins));
    EXPECT_EQ(coins->Value(), 0.0f);
    EXPECT_EQ(coins->config.icon, "coin");
    // The model is not in the wallet's list, so adding to it changes this one object and is
    // neither saved nor raised.
    coins->Add(100.0f);

    EXPECT_THAT(wallet().Currencies(), IsEmpty());
    CurrencyModelPtr again;
    // The second lookup makes another zero model, so the 100 added to the first one does not come
    // back.
    ASSERT_TRUE(wallet().TryGetCurrency(CommonKeys::CoinKey, again));
    EXPECT_EQ(again->Value(), 0.0f);

    ResourceModelPtr energy;
    ASSERT_TRUE(wallet().TryGetResource(CommonKeys::EnergyKey, energy));
    // The cap is zero as well. This differs from adding energy to a wallet without it, which gives
    // the new resource a cap of 10.
    EXPECT_EQ(energy->data.amount, Resource<float>(0.0f, 0.0f));
    EXPECT_THAT(wallet().Resources(), IsEmpty());

    // Both pointers still hold models from the lookups above, so the null checks show that a
    // failed lookup clears them.
    EXPECT_FALSE(wallet().TryGetCurrency(kUnconfigured, coins));
    EXPECT_EQ(coins, nullptr);
    EXPECT_FALSE(wallet().TryGetResource({1, 5}, energy));
    EXPECT_EQ(energy, nullptr);
    EXPECT_EQ(SavesSinceStart(), 0);
}

// ---- resources -------------------------------------------------------------------------

// A resource change that succeeds, from energy at `before`.
struct ResourceChange {
    std::string name;
    std::optional<Resource<float>> before;  // none: the wallet holds no energy
    // Returns whether the change succeeded; the cases that go through AddEnergy or AddEnergyMax
    // check the model handed back too.
    std::function<bool(PlayerCurrencyController&)> change;
    Resource<float> after;
};

class ResourceChangeTest : public WalletTest, public ::testing::WithParamInterface<ResourceChange> {};

TEST_P(ResourceChangeTest, ChangesTheEnergySavesThenRaisesOnce) {
    const ResourceChange& change = GetParam();
    std::vector<ResourceData> resources;
    // Without a starting amount the record has no energy entry at all, which is not the same as an
    // entry of 0 with a cap of 0.
    if (change.before) {
        resources.push_back(ResourceData(CommonKeys::EnergyKey, *change.before));
    }
    Start(Holding({}, std::move(resources)));

    ASSERT_TRUE(change.change(wallet()));

    ASSERT_EQ(wallet().Resources().size(), 1u);
    const ResourceModelPtr& energy = wallet().Resources()[0];
    EXPECT_EQ(energy->data.amount, change.after);
    // The wallet's model and the stored record are compared separately, since a change could reach
    // one and not the other.
    EXPECT_EQ(StoredResource(), change.after);
    // One event is expected even when the amount stays the same, as in the case of adding 3 to a
    // full 10 of 10.
    EXPECT_THAT(resourceEvents, ElementsAre(energy));
    EXPECT_THAT(savesSeenByEvents, ElementsAre(savesAtStart + 1));
}

// False means either that the addition was refused or that the model handed back is not the
// wallet's first resource, so it relies on energy being the only one held.
bool AddEnergy(PlayerCurrencyController& wallet, float amount) {
    ResourceModelPtr model;
    return wallet.TryAddResource(CommonKeys::EnergyKey, amount, model) && model == wallet.Resources()[0];
}

// Works as AddEnergy does, but raises the cap instead of the value.
bool AddEnergyMax(PlayerCurrencyController& wallet, float max) {
    ResourceModelPtr model;
    return wallet.TryAddResourceMax(CommonKeys::EnergyKey, max, model) && model == wallet.Resources()[0];
}

// A held resource is cut to its cap: 8 + 4 = 12 becomes 10. A new one is not, so 15 stands against
// the default cap of 10. Raising the cap by 5 gives 3 of 15 from 3 of 10, but for a resource not
// held it ignores the default and creates 5 of 5.
INSTANTIATE_TEST_SUITE_P(
    Wallet, ResourceChangeTest,
    ::testing::Values(ResourceChange{"AddingIsCappedAtTheMax", Resource<float>(8, 10),
                                     [](auto& w) { return AddEnergy(w, 4); }, Resource<float>(10, 10)},
                      ResourceChange{"AddingToAFullResourceStillSaves", Resource<float>(10, 10),
                                     [](auto& w) { return AddEnergy(w, 3); }, Resource<float>(10, 10)},
                      ResourceChange{"AddingANewResourceUsesTheDefaultCapUncapped", std::nullopt,
                                     [](auto& w) { return AddEnergy(w, 15); }, Resource<float>(15, 10)},
                      ResourceChange{"RemovingTakesTheAmount", Resource<float>(3, 10),
                                     [](auto& w) { return w.TryRemoveResource(CommonKeys::EnergyKey, 3); },
                                     Resource<float>(0, 10)},
                      ResourceChange{"FillingRefillsToTheMax", Resource<float>(2, 10),
                                     [](auto& w) { return w.TryCeilResource(CommonKeys::EnergyKey); },
                                     Resource<float>(10, 10)},
                      ResourceChange{"RaisingTheCapKeepsTheValue", Resource<float>(3, 10),
                                     [](auto& w) { return AddEnergyMax(w, 5); }, Resource<float>(3, 15)},
                      ResourceChange{"RaisingTheCapOfANewResourceCreatesItFull", std::nullopt,
                                     [](auto& w) { return AddEnergyMax(w, 5); }, Resource<float>(5, 5)}),
    [](const auto& test) { return test.param.name; });

TEST_F(WalletTest, ANewResourceOverItsCapIsCappedByTheNextAddition) {
    Start(Holding({}));
    ResourceModelPtr energy;
    // The resource is created at 15 of 10, above its own cap.
    ASSERT_TRUE(wallet().TryAddResource(CommonKeys::EnergyKey, 15.0f, energy));

    // The sum 15 + 1 = 16 is cut to the cap, so this addition lowers the energy from 15 to 10.
    ASSERT_TRUE(wallet().TryAddResource(CommonKeys::EnergyKey, 1.0f, energy));

    EXPECT_EQ(energy->data.amount, Resource<float>(10.0f, 10.0f));
}

TEST_F(WalletTest, AResourceChangeLeavesTheCurrencyListOfTheRecordAlone) {
    // The unconfigured currency acts as a marker: had the currency list been rewritten from the
    // models, the entry would be gone.
    Start(Holding({CurrencyData(kUnconfigured, 1.0f)},
                  {ResourceData(CommonKeys::EnergyKey, Resource<float>(1, 10))}));

    ASSERT_TRUE(wallet().TryCeilResource(CommonKeys::EnergyKey));

    EXPECT_EQ(world->Stored().currencies, (std::vector{CurrencyData(kUnconfigured, 1.0f)}));
}

// ---- re-entrancy ---------------------------------------------------------------------------

TEST_F(WalletTest, ALaterListenerGetsTheSameModelAfterAnEarlierOneClearedIt) {
    // The world is made by hand because the test depends on the order of its own two listeners,
    // with none of the fixture's recorders connected.
    world = std::make_unique<Support::Game::PlayerWorld>(
        Support::Game::SomePlayerRemote(), Holding({CurrencyData(CommonKeys::ExperienceKey, 90.0f)}));
    PlayerCurrencyController& w = *world->wallet;
    std::vector<std::string> heard;
    // A weak pointer notes the model without keeping it alive. Had the model died after the
    // clearing, lock would give null and the comparison in the second listener would fail.
    std::weak_ptr<Items::Currency::Models::CurrencyModel> seenFirst;
    connections.push_back(w.OnCurrencyChanged().Connect([&](const CurrencyModelPtr& model) {
        heard.push_back("first");
        seenFirst = model;
        // This takes the balance out of the wallet while its event is still being raised. The
        // model passed to the listeners must therefore be held apart from the wallet's list, or
        // the second listener would be left with a dangling reference.
        w.ClearCurrency(model->Key());
    }));
    connections.push_back(w.OnCurrencyChanged().Connect([&](const CurrencyModelPtr& model) {
        // The second listener still sees 90 + 10 = 100, the value the event was raised for,
        // although the wallet is already empty.
        heard.push_back("second " + std::to_string(static_cast<int>(model->Value())));
        EXPECT_EQ(model, seenFirst.lock());
        EXPECT_THAT(w.Currencies(), IsEmpty());
    }));
    // Start-up raises no event, so heard is still empty when the addition below begins.
    w.Execute();

    CurrencyModelPtr result;
    ASSERT_TRUE(w.TryAddCurrency(CommonKeys::ExperienceKey, 10.0f, result));

    EXPECT_THAT(heard, ElementsAre("first", "second 100"));
    // The addition reports success and hands back its model even though a listener has cleared the
    // balance, so a true result does not prove that the wallet still holds it.
    EXPECT_EQ(result->Value(), 100.0f);
    // The addition saved the balance of 100 before raising the event; the clearing inside the
    // first listener then saved the empty list over it.
    EXPECT_THAT(world->Stored().currencies, IsEmpty());
}

}  // namespace
