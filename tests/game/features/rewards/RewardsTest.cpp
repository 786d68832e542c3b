// The rewards: their configured data and records, the models and their texts, the
// factory, the three appliers and the manager's dispatch by exact class.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/common/keys/CommonKeys.h"
#include "game/core/modifications/BoostSignal.h"
#include "game/features/rewards/configs/RewardEntry.h"
#include "game/features/rewards/installers/RewardsInstaller.h"
#include "game/features/rewards/models/CurrencyRewardModel.h"
#include "game/features/rewards/models/ModificationRewardModel.h"
#include "game/features/rewards/models/ResourceRewardModel.h"
#include "platform/di/Container.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/game/RewardsWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Modules::Common::Key;
using Modules::Common::Resource;
using Rewards::Configs::ResourceRewardType;
using Rewards::Configs::RewardData;
using Rewards::Configs::RewardEntry;
using Rewards::Models::CurrencyRewardModel;
using Rewards::Models::RewardModel;
using Support::Game::BoostReward;
using Support::Game::CurrencyReward;
using Support::Game::ResourceReward;

// A configured key that no currency configuration lists.
constexpr Key kUnconfiguredKey{0, 7};

// Works on a fresh world for each test. Its wallet starts with 0 coins and 5 of 10 energy, and the
// expected balances below are worked out from these figures.
class RewardsTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers often
    // pass a temporary, so the model has to work after the data object is gone.
    std::shared_ptr<RewardModel> Model(const std::shared_ptr<RewardData>& data) {
        std::shared_ptr<RewardModel> model;
        EXPECT_TRUE(world.factory.TryCreateModel(data.get(), model));
        return model;
    }

    float Coins() const { return Currency(CommonKeys::CoinKey); }
    // Reads the balance from the wallet itself, so it shows what was really applied and not what a
    // reward model holds.
    float Currency(Key key) const {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        EXPECT_TRUE(world.player.wallet->TryGetCurrency(key, model));
        return model->Value();
    }
    // Returns a copy with both the current amount and the cap, so one comparison checks the two
    // together.
    Resource<float> Energy() const {
        Player::Controllers::PlayerCurrencyController::ResourceModelPtr model;
        EXPECT_TRUE(world.player.wallet->TryGetResource(CommonKeys::EnergyKey, model));
        return model->data.amount;
    }

    Support::Game::RewardsWorld world;
};

// ---- texts ------------------------------------------------------------------------------------

struct TextCase {
    // Names the case in failure messages, since all cases run inside a single test.
    const char* name;
    std::shared_ptr<RewardData> data;
    std::string icon;
    std::string description;
};

TEST_F(RewardsTest, EachRewardShowsItsIconAndTheAmountItApplies) {
    // The configured amount reaches the text of currency and expand rewards only. A refill of 3
    // still reads "100%", a None reward has the same text as a refill, and a boost shows neither
    // icon nor text. Whole numbers appear without decimals: 10.0 becomes "10".
    const std::vector<TextCase> cases = {
        {"currency 2.5", CurrencyReward(CommonKeys::CoinKey, 2.5f), "coin", "2.5"},
        {"currency 10", CurrencyReward(CommonKeys::ExperienceKey, 10.0f), "experience", "10"},
        {"refill", ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 3.0f), "energy", "100%"},
        {"expand (5, 5)", ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 5.0f), "energy",
         "+5"},
        // The cap grows by `max`, so the text shows `max`, not `value`.
        {"expand (2, 7)", ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, {2.0f, 7.0f}),
         "energy", "+7"},
        {"none", ResourceReward(ResourceRewardType::None, CommonKeys::EnergyKey, 5.0f), "energy", "100%"},
        {"boost", BoostReward({{CommonKeys::CoinKey, 2.0f}}), "", ""},
    };
    for (const TextCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto model = Model(test.data);
        // Stops the test before a null model is dereferenced, which also skips the cases after it.
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Icon(), test.icon);
        EXPECT_EQ(model->Description(), test.description);
    }
}

// ---- the factory ------------------------------------------------------------------------------

class OtherRewardData : public RewardData {};
// Adds nothing to its base, so any difference in treatment would come from the class alone. The
// factory accepts such data as the base kind, whereas the manager refuses a derived model.
class BiggerCurrencyRewardData : public Rewards::Configs::CurrencyRewardData {};

// Covers each way to fail: null data, a class the factory does not know, keys without
// configuration and a modification reward with no modification set.
TEST_F(RewardsTest, TheFactoryMakesNoModelOfWhatItCannotModel) {
    auto noModification = std::make_shared<Rewards::Configs::ModificationRewardData>();
    const std::vector<std::pair<const char*, std::shared_ptr<RewardData>>> cases = {
        {"no data", nullptr},
        {"another kind", std::make_shared<OtherRewardData>()},
        {"an unconfigured currency", CurrencyReward(kUnconfiguredKey, 1.0f)},
        {"an unconfigured resource", ResourceReward(ResourceRewardType::Refill, kUnconfiguredKey, 1.0f)},
        {"no modification", noModification},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        // The output starts out non-null on purpose. A factory that merely returned false and left
        // the argument alone would pass with a null start, but here it has to reset it.
        std::shared_ptr<RewardModel> model =
            std::make_shared<CurrencyRewardModel>(nullptr, Rewards::Configs::CurrencyRewardData());
        EXPECT_FALSE(world.factory.TryCreateModel(data.get(), model));
        EXPECT_EQ(model, nullptr);
    }
}

// The data is of a derived class, yet the result must cast to the ordinary currency model.
TEST_F(RewardsTest, TheFactoryTakesADerivedDataClassAsItsKindAndModelsTheRewardsOwnAmount) {
    auto data = std::make_shared<BiggerCurrencyRewardData>();
    data->currencyData = {CommonKeys::CoinKey, 4.0f};

    const auto model = std::dynamic_pointer_cast<CurrencyRewardModel>(Model(data));

    ASSERT_NE(model, nullptr);
    // The 4 is the reward's amount; the wallet's coin balance in this world is 0.
    EXPECT_FLOAT_EQ(model->currencyModel->Value(), 4.0f);
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr wallets;
    ASSERT_TRUE(world.player.wallet->TryGetCurrency(CommonKeys::CoinKey, wallets));
    // The reward must own a currency model separate from the wallet's. Were they the same object,
    // the reward's amount and the player's balance would be one value.
    EXPECT_NE(model->currencyModel, wallets);
}

// ---- applying ---------------------------------------------------------------------------------

TEST_F(RewardsTest, EachKindAppliedTwiceAppliesTwice) {
    // The same model objects are applied twice below, so applying must not use them up.
    const auto coins = Model(CurrencyReward(CommonKeys::CoinKey, 2.5f));
    const auto expand = Model(ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 5.0f));

    EXPECT_TRUE(world.manager.TryApply(*coins));
    EXPECT_TRUE(world.manager.TryApply(*coins));
    EXPECT_TRUE(world.manager.TryApply(*expand));
    EXPECT_TRUE(world.manager.TryApply(*expand));

    EXPECT_FLOAT_EQ(Coins(), 5.0f);
    // Expanding a resource the player already has raises the cap and leaves the amount: 10 + 5 + 5
    // gives a cap of 20, with the energy still at 5.
    EXPECT_EQ(Energy(), (Resource<float>{5.0f, 20.0f}));
}

// The configured amount of 1 plays no part in a refill. Energy goes from 5 to its cap of 10, drops
// to 2 when 8 are removed, and returns to 10.
TEST_F(RewardsTest, ARefillFillsTheResourceToItsCapEachTime) {
    const auto refill = Model(ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 1.0f));

    EXPECT_TRUE(world.manager.TryApply(*refill));
    EXPECT_EQ(Energy(), (Resource<float>{10.0f, 10.0f}));
    ASSERT_TRUE(world.player.wallet->TryRemoveResource(CommonKeys::EnergyKey, 8.0f));
    EXPECT_TRUE(world.manager.TryApply(*refill));
    EXPECT_EQ(Energy(), (Resource<float>{10.0f, 10.0f}));
}

TEST_F(RewardsTest, EveryAppliedRewardSavesThePlayerRecordAndRaisesTheWalletsEvent) {
    int currencyEvents = 0;
    int resourceEvents = 0;
    // The connections are held in named variables so that they last until the end of the test.
    const Platform::Connection heard1 =
        world.player.wallet->OnCurrencyChanged().Connect([&](const auto&) { ++currencyEvents; });
    const Platform::Connection heard2 =
        world.player.wallet->OnResourceChanged().Connect([&](const auto&) { ++resourceEvents; });
    // Only the difference from this count is checked, so saves made while the world was set up do
    // not matter.
    const int savesBefore = world.player.Saves();

    world.manager.TryApply(*Model(CurrencyReward(CommonKeys::CoinKey, 1.0f)));
    world.manager.TryApply(*Model(ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 1.0f)));
    world.manager.TryApply(*Model(ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 2.0f)));

    // One save per reward: three rewards were applied one after the other, and the saves are not
    // merged.
    EXPECT_EQ(world.player.Saves(), savesBefore + 3);
    EXPECT_EQ(currencyEvents, 1);
    // The refill and the expansion each raise one resource event; the currency reward raises none
    // of these.
    EXPECT_EQ(resourceEvents, 2);
    // Read from the stored record, not from the live wallet. The order matters: the refill lifts 5
    // to 10, then the expansion moves the cap to 12. Expanding first would have ended at 12 of 12.
    EXPECT_EQ(world.player.Stored().resources.at(0).amount, (Resource<float>{10.0f, 12.0f}));
}

// The model can be created, but the manager must refuse it in both the check and the attempt,
// leaving energy at 5 of 10 and saving nothing.
TEST_F(RewardsTest, ANoneRewardNeverApplies) {
    const auto none = Model(ResourceReward(ResourceRewardType::None, CommonKeys::EnergyKey, 5.0f));
    const int savesBefore = world.player.Saves();

    EXPECT_FALSE(world.manager.CanApply(*none));
    EXPECT_FALSE(world.manager.TryApply(*none));

    EXPECT_EQ(Energy(), (Resource<float>{5.0f, 10.0f}));
    EXPECT_EQ(world.player.Saves(), savesBefore);
}

TEST_F(RewardsTest, ABoostRewardFiresTheBoostSignalAndChangesNoBalance) {
    // Keeps the number of currencies in each signal heard. The boost lists one currency and is
    // applied twice, hence {1, 1}.
    std::vector<std::size_t> heard;
    const auto token = world.signals.Subscribe<Modifications::Signals::BoostSignal>(
        [&](const Modifications::Signals::BoostSignal& signal) {
            heard.push_back(signal.currencyData.size());
        });
    const auto boost = Model(BoostReward({{CommonKeys::CoinKey, 2.0f}}));

    EXPECT_TRUE(world.manager.CanApply(*boost));
    EXPECT_TRUE(world.manager.TryApply(*boost));
    EXPECT_TRUE(world.manager.TryApply(*boost));

    EXPECT_EQ(heard, (std::vector<std::size_t>{1, 1}));
    EXPECT_FLOAT_EQ(Coins(), 0.0f);
    // The handler refers to the local `heard`, while the world belongs to the fixture and outlives
    // this body. Unsubscribing keeps the handler from being called after the local is gone.
    world.signals.Unsubscribe(token);
}

// A wallet without any resource: a refill has nothing to fill, an enlargement creates one.
class RewardsWithoutResourcesTest : public ::testing::Test {
protected:
    // Edits the default player data of the remote configuration, so the new player starts with no
    // resource at all. It is static because it builds an argument for the member below and needs
    // no fixture state.
    static Player::Configs::PlayerRemoteInfo NoResources() {
        auto remote = Support::Game::SomePlayerRemote();
        remote.defaultPlayerData.resources.clear();
        return remote;
    }

    Support::Game::RewardsWorld world{NoResources()};
};

// Both models can still be made here, because the factory needs the resource to be configured and
// not to be in the wallet. Whether the player has it matters only when applying.
TEST_F(RewardsWithoutResourcesTest, ARefillCannotApplyAndAnEnlargementCreatesTheResourceFull) {
    std::shared_ptr<RewardModel> refill;
    std::shared_ptr<RewardModel> expand;
    ASSERT_TRUE(world.factory.TryCreateModel(
        ResourceReward(ResourceRewardType::Refill, CommonKeys::EnergyKey, 5.0f).get(), refill));
    ASSERT_TRUE(world.factory.TryCreateModel(
        ResourceReward(ResourceRewardType::Expand, CommonKeys::EnergyKey, 5.0f).get(), expand));
    const int savesBefore = world.player.Saves();

    EXPECT_FALSE(world.manager.CanApply(*refill));
    EXPECT_FALSE(world.manager.TryApply(*refill));
    // A refused reward must leave no trace: neither a save nor an empty resource entry in the
    // wallet.
    EXPECT_EQ(world.player.Saves(), savesBefore);
    EXPECT_TRUE(world.player.wallet->Resources().empty());

    EXPECT_TRUE(world.manager.CanApply(*expand));
    EXPECT_TRUE(world.manager.TryApply(*expand));
    ASSERT_EQ(world.player.wallet->Resources().size(), 1u);
    // A newly created resource starts full, at 5 of 5. This differs from expanding an existing
    // one, where the amount stays and just the cap grows.
    EXPECT_EQ(world.player.wallet->Resources()[0]->data.amount, (Resource<float>{5.0f, 5.0f}));
    // Now there is something to refill.
    EXPECT_TRUE(world.manager.CanApply(*refill));
}

// ---- dispatch ---------------------------------------------------------------------------------

class BiggerCurrencyRewardModel : public CurrencyRewardModel {
public:
    using CurrencyRewardModel::CurrencyRewardModel;
};

// A controller of currency rewards that records its calls and gives a set result.
class RecordingCurrencyController : public Rewards::Controllers::RewardController {
public:
    // `result` is the answer of both `TryApply` and `CanApply`. With `marked` false the controller
    // exposes no attribute, which leaves the manager nothing to match a model against.
    explicit RecordingCurrencyController(bool result, bool marked = true)
        : result_(result), marked_(marked) {}
    bool TryApply(const RewardModel&) override {
        // Counted before the result is returned, so a refusal is counted as well. `CanApply` is
        // not counted.
        ++applied;
        return result_;
    }
    bool CanApply(const RewardModel&) const override { return result_; }
    const Rewards::Attributes::RewardAttribute* Attribute() const override {
        // Borrows the attribute of the real currency controller, so the manager treats this one as
        // handling the same model class.
        return marked_ ? &Rewards::Controllers::CurrencyRewardController::reward : nullptr;
    }
    int applied = 0;

private:
    bool result_;
    bool marked_;
};

TEST_F(RewardsTest, TheManagerDispatchesByExactClassAndTheFirstMatchingControllerDecides) {
    const auto coins =
        std::dynamic_pointer_cast<CurrencyRewardModel>(Model(CurrencyReward(CommonKeys::CoinKey, 1.0f)));
    // Carries the same contents as `coins` and differs only in its class, which isolates the
    // exact-class rule.
    const BiggerCurrencyRewardModel bigger(coins->currencyModel, coins->currencyRewardData);
    RecordingCurrencyController unmarked(true, false);
    RecordingCurrencyController refusing(false);
    RecordingCurrencyController accepting(true);
    // The order is the point of the test: the unmarked controller comes first and must be passed
    // over, the refusing one is the first match, and the accepting one stands behind it. The
    // manager gets pointers, so the controllers are declared before it.
    const Rewards::Managers::RewardsManager manager({&unmarked, &refusing, &accepting});

    // A subclass of a known model finds no controller, even through the real ones.
    EXPECT_FALSE(world.manager.TryApply(bigger));
    EXPECT_FALSE(world.manager.CanApply(bigger));
    EXPECT_FLOAT_EQ(Coins(), 0.0f);

    // The refusal is final. The manager does not go on to the accepting controller, although that
    // one matches the model too.
    EXPECT_FALSE(manager.TryApply(*coins));
    EXPECT_FALSE(manager.CanApply(*coins));
    EXPECT_EQ(unmarked.applied, 0);
    EXPECT_EQ(refusing.applied, 1);
    EXPECT_EQ(accepting.applied, 0);
}

// Checks the wiring with real containers in place of the world's ready-made manager.
TEST(RewardsComposition, TheRewardsContainerHandsTheManagerItsControllersInBindingOrderOnFirstRequest) {
    Support::Game::RewardsWorld world;
    Platform::DI::Container root;
    // The container reuses the world's objects, so the rewards it applies act on that world's
    // player. The world is declared first and thus outlives the container.
    root.Bind<Player::Managers::PlayerManager>().FromInstance(world.playerManager);
    root.Bind<Items::Currency::Factories::CurrencyFactory>().FromInstance(world.player.currencyFactory);
    root.Bind<Modifications::Managers::ModificationsFactory>().FromInstance(world.modificationsFactory);
    root.Bind<Modifications::Managers::ModificationsManager>().FromInstance(world.modificationsManager);
    Platform::DI::Container& rewards = Rewards::Installers::InstallRewards(root);
    // Started after the rewards are installed, so their bindings are already in place.
    root.Start();

    const auto controllers = rewards.ResolveAll<Rewards::Controllers::RewardController>();
    ASSERT_EQ(controllers.size(), 3u);
    // The positions are checked one by one because the manager lets the first matching controller
    // decide, which makes the binding order part of its behaviour.
    EXPECT_NE(dynamic_cast<Rewards::Controllers::CurrencyRewardController*>(controllers[0]), nullptr);
    EXPECT_NE(dynamic_cast<Rewards::Controllers::ResourceRewardController*>(controllers[1]), nullptr);
    EXPECT_NE(dynamic_cast<Rewards::Controllers::ModificationRewardController*>(controllers[2]), nullptr);
    // Equal addresses show that the root and the rewards container share one manager, not one
    // instance each. The factory is checked in the same way.
    EXPECT_EQ(&root.Resolve<Rewards::Managers::RewardsManager>(),
              &rewards.Resolve<Rewards::Managers::RewardsManager>());
    EXPECT_EQ(&root.Resolve<Rewards::Managers::RewardsFactory>(),
              &rewards.Resolve<Rewards::Managers::RewardsFactory>());

    // The root's manager applies through the container's controllers.
    std::shared_ptr<RewardModel> model;
    ASSERT_TRUE(root.Resolve<Rewards::Managers::RewardsFactory>().TryCreateModel(
        CurrencyReward(CommonKeys::CoinKey, 3.0f).get(), model));
    EXPECT_TRUE(root.Resolve<Rewards::Managers::RewardsManager>().TryApply(*model));
}

// ---- records ----------------------------------------------------------------------------------

struct RewardList {
    // Wraps the entries in a small record, since the tests read and write a whole JSON object with
    // a list in it.
    std::vector<RewardEntry> rewards;
    // Ties the JSON name "rewards" to the member, for reading and writing alike.
    static constexpr auto Fields() {
        return std::tuple{Platform::Serialization::Field{"rewards", &RewardList::rewards}};
    }
};

TEST(RewardRecords, EachRewardIsStoredUnderItsTypeTagWithItsFields) {
    // The text is also the expected output, so the order of fields, the absence of spaces and
    // number forms such as "5.0" all count.
    const std::string golden =
        R"({"rewards":[{"$type":"CurrencyRewardData","currencyData":{"key":{"id":0,"value":0},"value":2.5}},)"
        R"({"$type":"ResourceRewardData","type":2,"resourceData":{"key":{"id":1,"value":0},"amount":{"value":5.0,"max":5.0}}},)"
        R"({"$type":"ModificationRewardData","modification":{"$type":"BoostModificationData","currencyData":[]}},)"
        R"(null]})";

    const auto list = Platform::Serialization::ParseJson<RewardList>(golden);

    // Checked with ASSERT because the lines below index the list.
    ASSERT_EQ(list.rewards.size(), 4u);
    const auto* currency =
        dynamic_cast<const Rewards::Configs::CurrencyRewardData*>(list.rewards[0].data.get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->currencyData, (Items::Currency::Data::CurrencyData(CommonKeys::CoinKey, 2.5f)));
    const auto* resource =
        dynamic_cast<const Rewards::Configs::ResourceRewardData*>(list.rewards[1].data.get());
    ASSERT_NE(resource, nullptr);
    // The stored number 2 must read back as Expand, so renumbering the enumeration would change
    // the meaning of saved rewards.
    EXPECT_EQ(resource->type, ResourceRewardType::Expand);
    EXPECT_NE(dynamic_cast<const Rewards::Configs::ModificationRewardData*>(list.rewards[2].data.get()),
              nullptr);
    // A null entry is valid: it has no data and no read error, and it is written back as null. An
    // unreadable entry also has no data but does carry an error.
    EXPECT_EQ(list.rewards[3].data, nullptr);
    EXPECT_TRUE(list.rewards[3].readError.empty());
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(list), golden);
}

// The list holds an unknown type tag, a known tag with the type number 9, and a good reward at the
// end. Parsing must go on past the first two and still deliver the third.
TEST(RewardRecords, AnUnreadableRewardSpoilsOnlyItselfAndKeepsTheReason) {
    const auto list = Platform::Serialization::ParseJson<RewardList>(
        R"({"rewards":[{"$type":"GemRewardData"},{"$type":"ResourceRewardData","type":9},)"
        R"({"$type":"CurrencyRewardData","currencyData":{"key":{"id":0,"value":0},"value":1.0}}]})");

    ASSERT_EQ(list.rewards.size(), 3u);
    EXPECT_EQ(list.rewards[0].data, nullptr);
    // The message has to name the offending tag, so that a configuration mistake can be traced to
    // its entry.
    EXPECT_THAT(list.rewards[0].readError, ::testing::HasSubstr("GemRewardData"));
    EXPECT_EQ(list.rewards[1].data, nullptr);
    EXPECT_THAT(list.rewards[1].readError, ::testing::HasSubstr("9"));
    EXPECT_NE(list.rewards[2].data, nullptr);
    EXPECT_TRUE(list.rewards[2].readError.empty());
}

}  // namespace
