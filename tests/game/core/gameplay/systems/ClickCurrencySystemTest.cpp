// The tap: the click system over the player's real wallet. The wallet's change events
// and the two signals go into one log, so each test reads what happened and in which
// order.

#include "game/core/gameplay/systems/ClickCurrencySystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/loop/LoopManager.h"
#include "framework/core/systems/System.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/gameplay/signals/ResourceSignal.h"
#include "game/core/gameplay/systems/CurrencyPunchSystem.h"
#include "game/core/gameplay/systems/CurrencySoundsSystem.h"
#include "game/core/gameplay/systems/CurrencyVFXSystem.h"
#include "game/core/player/managers/PlayerManager.h"
#include "platform/core/Event.h"
#include "platform/tween/TweenDriver.h"
#include "support/game/PlayerWorld.h"

namespace {

using namespace Gameplay;
using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Key;
using Platform::Serialization::Json;
using Player::Controllers::PlayerCurrencyController;
using Player::Data::PlayerData;
using Log = std::vector<std::string>;

// A key that the currency configuration does not list.
constexpr Key kUnconfigured{0, 7};

// Gives the word that log entries use for a key. Keys other than the three known ones share the
// last word, so a log cannot tell two of them apart.
std::string Name(Key key) {
    if (key == CommonKeys::CoinKey)
        return "coin";
    if (key == CommonKeys::ExperienceKey)
        return "experience";
    if (key == CommonKeys::EnergyKey)
        return "energy";
    return "unconfigured";
}

std::string Describe(const Items::Currency::Models::CurrencyModel* model) {
    if (model == nullptr)
        return "none";
    std::ostringstream text;
    text << Name(model->Key()) << "=" << model->Value();
    return text.str();
}

// Adds the maximum after a slash, as in "energy=4/10". Both numbers come from the wallet's model
// and not from the cost or gain entry that changed it.
std::string Describe(const Items::Currency::Models::ResourceModel* model) {
    if (model == nullptr)
        return "none";
    std::ostringstream text;
    text << Name(model->data.key) << "=" << model->data.amount.value << "/" << model->data.amount.max;
    return text.str();
}

// Entries of cost and gain lists as the scene file writes them.
Json Entry(Key key) {
    return Json{{"id", key.id}, {"value", key.value}};
}
Json Currency(Key key, float value) {
    return Json{{"key", Entry(key)}, {"value", value}};
}
// The maximum of 50 takes no part in the results: a stored 9/10 with a gain of 3 ends at 10/10,
// capped by the player's own maximum.
Json Resource(Key key, float value) {
    return Json{{"key", Entry(key)}, {"amount", Json{{"value", value}, {"max", 50.0f}}}};
}

// A player who holds 3 coins, no experience and 5 of 10 energy.
PlayerData Holding(std::vector<CurrencyData> currencies = {CurrencyData(CommonKeys::CoinKey, 3.0f),
                                                           CurrencyData(CommonKeys::ExperienceKey, 0.0f)},
                   std::vector<ResourceData> resources = {
                       ResourceData(CommonKeys::EnergyKey, {5.0f, 10.0f})}) {
    PlayerData player;
    player.nickname = "Tapper";
    player.currencies = std::move(currencies);
    player.resources = std::move(resources);
    return player;
}

// A started wallet in the player facade, the declared tap signals, and the click system.
class ClickCurrencySystemTest : public GameplayTesting::GameplayTest {
protected:
    ClickCurrencySystemTest() {
        signalsManager.DeclareSignal<CurrencySignal>();
        signalsManager.DeclareSignal<ResourceSignal>();
        currencyToken = signalsManager.Subscribe<CurrencySignal>([this](const CurrencySignal& signal) {
            // The mark is worked out while the signal is being delivered. An entry that ends in
            // "[added]" therefore proves that the trigger was set before the signal was fired, and
            // not merely by the end of the update.
            log.push_back("CurrencySignal(" + Describe(signal.model.get()) + ", " +
                          (signal.success ? "true" : "false") + ")" + AddedMark());
            // A copy is kept next to the text so that a test can compare the model pointer itself.
            currencySignals.push_back(signal);
        });
        resourceToken = signalsManager.Subscribe<ResourceSignal>([this](const ResourceSignal& signal) {
            log.push_back("ResourceSignal(" + Describe(signal.model.get()) + ", " +
                          (signal.success ? "true" : "false") + ")" + AddedMark());
            resourceSignals.push_back(signal);
        });
    }

    // Starts the wallet from `stored`, puts it in the player facade (unless
    // `withWallet` is false) and makes the click system.
    void StartPlayer(PlayerData stored = Holding(), bool withWallet = true) {
        // Comes first because `wallet()` dereferences `world`. The wallet belongs to the world,
        // and the facade below is only given a pointer to it.
        world = std::make_unique<Support::Game::PlayerWorld>(Support::Game::SomePlayerRemote(),
                                                             std::move(stored));
        connections.push_back(wallet().OnCurrencyChanged().Connect(
            [this](const PlayerCurrencyController::CurrencyModelPtr& model) {
                log.push_back(Describe(model.get()));
            }));
        connections.push_back(wallet().OnResourceChanged().Connect(
            [this](const PlayerCurrencyController::ResourceModelPtr& model) {
                log.push_back(Describe(model.get()));
            }));
        // The listeners are connected already, and the log is not cleared afterwards. Tests that
        // expect an empty log thus also rely on the start raising no change event.
        wallet().Execute();
        // Counted after the start, so that saves made while starting are not charged to the taps.
        savesAtStart = world->Saves();
        std::vector<Modules::Architecture::Managers::IPublishable*> controllers;
        // Leaving the wallet out affects the facade only. It still runs in `world`, so a test can
        // check that its balances and saves were left alone.
        if (withWallet) {
            controllers.push_back(&wallet());
        }
        playerManager = std::make_unique<Player::Managers::PlayerManager>(controllers);
        // Made before the tests spawn their entities, which then join it in their first frame.
        clickSystem = Modules::Systems::MakeSystem<ClickCurrencySystem>(*playerManager, signalsManager);
    }

    // An entity that can be tapped, with `currency` as its currency component's data;
    // it joins the systems in the frame that this steps.
    Platform::GameObject& SpawnTappable(Json currency) {
        // The data was passed by value, so adding the type does not alter the caller's JSON, such
        // as that of a shared `TapCase`.
        currency["type"] = "CurrencyComponent";
        Json data{{"components",
                   Json::array({Json{{"type", "ClickComponent"}}, currency, Json{{"type", "Entity"}}})}};
        Platform::GameObject& object = Spawn(data);
        Step();
        // The latest spawned entity becomes the one that `AddedMark` watches. A test that taps
        // several has to set this back to null.
        tapped = &object;
        return object;
    }

    // A press on `object` and the click system's update, in the current frame.
    void Tap(Platform::GameObject& object) {
        // The update follows at once because a `Step` in between would reset the click trigger and
        // the system would see no press.
        Get<ClickComponent>(object).OnPointerDown({});
        clickSystem->Update(kFrame);
    }

    bool CurrencyAdded(Platform::GameObject& object) {
        return static_cast<bool>(Get<CurrencyComponent>(object).CurrencyAdded());
    }
    // Whether the tapped entity's trigger reads set while a listener hears a signal.
    std::string AddedMark() { return tapped != nullptr && CurrencyAdded(*tapped) ? " [added]" : ""; }

    PlayerCurrencyController& wallet() { return *world->wallet; }
    int SavesSinceStart() const { return world->Saves() - savesAtStart; }

    // Declared ahead of the tokens and connections whose callbacks write to it, so it is destroyed
    // after them.
    Log log;
    std::vector<CurrencySignal> currencySignals;
    std::vector<ResourceSignal> resourceSignals;
    Modules::Signals::SignalsManager::Token currencyToken;
    Modules::Signals::SignalsManager::Token resourceToken;
    // The order of these members matters, as they are destroyed in reverse: the connections first,
    // then the click system, then the facade it refers to, and last the world that owns the
    // wallet.
    std::unique_ptr<Support::Game::PlayerWorld> world;
    std::unique_ptr<Player::Managers::PlayerManager> playerManager;
    std::unique_ptr<ClickCurrencySystem> clickSystem;
    Platform::GameObject* tapped = nullptr;
    int savesAtStart = 0;
    std::vector<Platform::Connection> connections;
};

struct TapCase {
    const char* name;
    PlayerData stored;
    Json currency;  // the currency component's data
    Log expected;   // wallet changes and signals, in order
    bool currencyAdded;
};

// googletest finds this overload through the argument's namespace and prints the case by name in
// its messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const TapCase& tapCase, std::ostream* out) {
    *out << tapCase.name;
}

// Costs come before gains, and a gain's wallet change comes before its signal. In the first case 3
// coins pay 1 ("coin=2"), get 1 back ("coin=3", then the signal), and experience goes from 0 to 1
// with a signal of its own. Costs have no success signal; an unpaid cost gives a single failure
// signal with no model, and nothing is granted. The last field tells whether the trigger is set,
// which takes at least one gain that the wallet accepted.
std::vector<TapCase> TapCases() {
    const Key coin = CommonKeys::CoinKey;
    const Key experience = CommonKeys::ExperienceKey;
    const Key energy = CommonKeys::EnergyKey;
    // Some outcomes are easy to misjudge. Payment is not rolled back: with 3 coins and no
    // experience, a cost of 2 experience and 1 coin still takes the coin before it fails,
    // whichever comes first in the list. Costs count in whole units, so 1.9 energy takes 1 (5 to
    // 4). A cost of 0.9 coins takes nothing, yet it needs a coin balance to exist and still logs
    // "coin=0" as a change. A capped gain, 9 + 3 to 10, counts as a success, while a refused one
    // leaves no entry at all.
    return {
        {"OneCoinCostGrantsACoinAndAnExperiencePoint",
         Holding(),
         Json{{"shouldRemoveCurrency", true},
              {"currencyToRemove", Json::array({Currency(coin, 1)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1), Currency(experience, 1)})}},
         {"coin=2", "coin=3", "CurrencySignal(coin=3, true) [added]", "experience=1",
          "CurrencySignal(experience=1, true) [added]"},
         true},
        {"ACostBelowOneCoinIsFreeWithACoinBalance",
         Holding({CurrencyData(coin, 0.0f)}),
         Json{{"shouldRemoveCurrency", true},
              {"currencyToRemove", Json::array({Currency(coin, 0.9f)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1)})}},
         {"coin=0", "coin=1", "CurrencySignal(coin=1, true) [added]"},
         true},
        {"ACostBelowOneCoinFailsWithoutACoinBalance",
         Holding({CurrencyData(experience, 0.0f)}),
         Json{{"shouldRemoveCurrency", true},
              {"currencyToRemove", Json::array({Currency(coin, 0.9f)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(experience, 1)})}},
         {"CurrencySignal(none, false)"},
         false},
        {"AnUnpaidSecondCurrencyLeavesTheFirstPaidAndGrantsNothing",
         Holding(),
         Json{{"shouldRemoveCurrency", true},
              {"currencyToRemove", Json::array({Currency(coin, 1), Currency(experience, 2)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 5)})}},
         {"coin=2", "CurrencySignal(none, false)"},
         false},
        {"AnUnpaidFirstCurrencyStillLetsTheLaterOnesBeTaken",
         Holding(),
         Json{{"shouldRemoveCurrency", true},
              {"currencyToRemove", Json::array({Currency(experience, 2), Currency(coin, 1)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 5)})}},
         {"coin=2", "CurrencySignal(none, false)"},
         false},
        {"WithoutTheCurrencyFlagOnlyTheResourceListIsPaid",
         Holding(),
         Json{{"shouldRemoveCurrency", false},
              {"currencyToRemove", Json::array({Currency(coin, 1)})},
              {"resourcesToRemove", Json::array({Resource(energy, 1)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1)})}},
         {"energy=4/10", "coin=4", "CurrencySignal(coin=4, true) [added]"},
         true},
        {"AResourceCostIsTruncatedToAWholeAmount",
         Holding(),
         Json{{"resourcesToRemove", Json::array({Resource(energy, 1.9f)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1)})}},
         {"energy=4/10", "coin=4", "CurrencySignal(coin=4, true) [added]"},
         true},
        {"AnUnpaidResourceCostFiresTheSameFailure",
         Holding({CurrencyData(coin, 3.0f)}, {ResourceData(energy, {0.5f, 10.0f})}),
         Json{{"resourcesToRemove", Json::array({Resource(energy, 1)})},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1)})}},
         {"CurrencySignal(none, false)"},
         false},
        {"WithoutGainFlagsTheCostIsPaidSilently",
         Holding(),
         Json{{"resourcesToRemove", Json::array({Resource(energy, 1)})},
              {"shouldAddCurrency", false},
              {"currenciesToAdd", Json::array({Currency(coin, 1)})},
              {"shouldAddResource", false},
              {"resourcesToAdd", Json::array({Resource(energy, 1)})}},
         {"energy=4/10"},
         false},
        {"GainFlagsWithEmptyListsGrantNothing",
         Holding(),
         Json{{"resourcesToRemove", Json::array({Resource(energy, 1)})},
              {"shouldAddCurrency", true},
              {"shouldAddResource", true},
              {"resourcesToAdd", nullptr}},
         {"energy=4/10"},
         false},
        {"AnEmptyCostIsPaid",
         Holding(),
         Json{{"shouldRemoveCurrency", true},
              {"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(experience, 1)})}},
         {"experience=1", "CurrencySignal(experience=1, true) [added]"},
         true},
        {"AResourceGainIsCappedAtItsMaximumAndStillSucceeds",
         Holding({CurrencyData(coin, 3.0f)}, {ResourceData(energy, {9.0f, 10.0f})}),
         Json{{"shouldAddResource", true}, {"resourcesToAdd", Json::array({Resource(energy, 3)})}},
         {"energy=10/10", "ResourceSignal(energy=10/10, true) [added]"},
         true},
        {"CurrenciesAreGrantedAsStoredThenResourcesEachBeforeItsSignal",
         Holding(),
         Json{{"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(coin, 1), Currency(experience, 2.5f)})},
              {"shouldAddResource", true},
              {"resourcesToAdd", Json::array({Resource(energy, 1)})}},
         {"coin=4", "CurrencySignal(coin=4, true) [added]", "experience=2.5",
          "CurrencySignal(experience=2.5, true) [added]", "energy=6/10",
          "ResourceSignal(energy=6/10, true) [added]"},
         true},
        {"AGainTheWalletRefusesIsSkipped",
         Holding(),
         Json{{"shouldAddCurrency", true},
              {"currenciesToAdd", Json::array({Currency(kUnconfigured, 1), Currency(coin, 1)})}},
         {"coin=4", "CurrencySignal(coin=4, true) [added]"},
         true},
        {"OnlyRefusedGainsSetNoTrigger",
         Holding(),
         Json{{"shouldAddResource", true}, {"resourcesToAdd", Json::array({Resource(kUnconfigured, 1)})}},
         {},
         false},
    };
}

// The fixture already derives from googletest's `Test`, so the parameter is added through
// `WithParamInterface`. `TestWithParam` would bring in a second `Test` base.
class TapCaseTest : public ClickCurrencySystemTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapCaseTest, PaysTheCostThenGrantsTheGainsInOrder) {
    const TapCase& tapCase = GetParam();
    StartPlayer(tapCase.stored);
    Platform::GameObject& character = SpawnTappable(tapCase.currency);

    Tap(character);

    // One comparison covers the balances, the signals, their order and the absence of anything
    // further.
    EXPECT_EQ(log, tapCase.expected);
    // Has to be read before the `Step` below, which resets the trigger.
    EXPECT_EQ(CurrencyAdded(character), tapCase.currencyAdded);
    // Every wallet change saved the player's record once; signals save nothing.
    std::size_t changes = 0;
    for (const std::string& entry : log) {
        // Signal entries contain "Signal(" and wallet changes do not, so the rest are changes. The
        // first case has five entries, two of them signals, and so expects three saves.
        changes += entry.find("Signal(") == std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(SavesSinceStart(), static_cast<int>(changes));
    // The trigger lasts for the frame only.
    Step();
    EXPECT_FALSE(CurrencyAdded(character));
}

// The case name becomes part of the test name. googletest accepts only letters, digits and
// underscores there, and two cases must not share a name.
INSTANTIATE_TEST_SUITE_P(Taps, TapCaseTest, ::testing::ValuesIn(TapCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ClickCurrencySystemTest, TheSignalsCarryTheWalletsOwnModels) {
    StartPlayer();
    Platform::GameObject& character =
        SpawnTappable(Json{{"shouldAddCurrency", true},
                           {"currenciesToAdd", Json::array({Currency(CommonKeys::ExperienceKey, 1)})},
                           {"shouldAddResource", true},
                           {"resourcesToAdd", Json::array({Resource(CommonKeys::EnergyKey, 1)})}});
    Tap(character);

    ASSERT_EQ(currencySignals.size(), 1u);
    // Compares pointers, not values: the listener gets the wallet's own object. Index 1 is
    // experience, because `Holding` lists the coin first.
    EXPECT_EQ(currencySignals[0].model, wallet().Currencies()[1]);
    ASSERT_EQ(resourceSignals.size(), 1u);
    EXPECT_EQ(resourceSignals[0].model, wallet().Resources()[0]);
    // The gain also reached the stored record, 0 + 1 = 1, and not just the model in memory.
    EXPECT_EQ(world->Stored().currencies[1], CurrencyData(CommonKeys::ExperienceKey, 1.0f));
}

TEST_F(ClickCurrencySystemTest, AFrameWithoutAPressTouchesNeitherTheWalletNorTheSignals) {
    StartPlayer();
    Platform::GameObject& character =
        SpawnTappable(Json{{"resourcesToRemove", Json::array({Resource(CommonKeys::EnergyKey, 1)})},
                           {"shouldAddCurrency", true},
                           {"currenciesToAdd", Json::array({Currency(CommonKeys::CoinKey, 1)})}});
    // The press is real but comes one `Step` too early, unlike in `Tap`, where press and update
    // share a frame.
    Get<ClickComponent>(character).OnPointerDown({});
    Step();  // the press belonged to the frame before

    clickSystem->Update(kFrame);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(SavesSinceStart(), 0);
}

TEST_F(ClickCurrencySystemTest, WithoutAWalletInThePlayerFacadeATapDoesNothing) {
    StartPlayer(Holding(), false);
    Platform::GameObject& character =
        SpawnTappable(Json{{"resourcesToRemove", Json::array({Resource(CommonKeys::EnergyKey, 1)})},
                           {"shouldAddCurrency", true},
                           {"currenciesToAdd", Json::array({Currency(CommonKeys::CoinKey, 1)})}});

    Tap(character);

    // Not even a failure signal is logged. A missing wallet is treated differently from a cost
    // that cannot be paid, which would report "CurrencySignal(none, false)".
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(CurrencyAdded(character));
    EXPECT_EQ(SavesSinceStart(), 0);
}

TEST_F(ClickCurrencySystemTest, EveryPressedEntityTapsInRegistrationOrderAndOnlyThose) {
    StartPlayer();
    // Gives the entities different amounts, so the log shows whose tap was handled at which point.
    auto costing = [](float coins, float experience) {
        return Json{{"shouldRemoveCurrency", true},
                    {"currencyToRemove", Json::array({Currency(CommonKeys::CoinKey, coins)})},
                    {"shouldAddCurrency", true},
                    {"currenciesToAdd", Json::array({Currency(CommonKeys::ExperienceKey, experience)})}};
    };
    Platform::GameObject& first = SpawnTappable(costing(1, 10));
    Platform::GameObject& second = SpawnTappable(costing(2, 20));
    Platform::GameObject& unpressed = SpawnTappable(costing(3, 30));
    // `AddedMark` can watch one entity only, and three exist here. With null, no entry carries the
    // mark, and the triggers are checked one by one at the end.
    tapped = nullptr;

    // Pressed in the opposite order to spawning. The log below still starts with the first entity,
    // so the order of the presses has no influence.
    Get<ClickComponent>(second).OnPointerDown({});
    Get<ClickComponent>(first).OnPointerDown({});
    clickSystem->Update(kFrame);

    // All entities draw on one wallet of 3 coins. The first pays 1 (3 to 2) and gains 10
    // experience; the second pays 2 (2 to 0) and brings experience to 10 + 20 = 30. Handled the
    // other way round, the coins would read 1 and then 0.
    EXPECT_EQ(log, (Log{"coin=2", "experience=10", "CurrencySignal(experience=10, true)", "coin=0",
                        "experience=30", "CurrencySignal(experience=30, true)"}));
    EXPECT_TRUE(CurrencyAdded(first));
    EXPECT_TRUE(CurrencyAdded(second));
    EXPECT_FALSE(CurrencyAdded(unpressed));
}

// A whole frame of the game: the loop updates the click system and then the three
// feedback systems, as the container lists them, and the shipped character is
// pressed in the frame's input phase.
class TapFrameTest : public ClickCurrencySystemTest {
protected:
    // The order of these steps counts: `StartPlayer` makes the click system that the loop is
    // given, the sounds system needs the audio manager, and the character is spawned once the
    // systems exist so that it joins them in the final `Step`.
    TapFrameTest() {
        audioManager = MakeAudioManager();
        // Coins and experience start at 0, so a single gain reads as 1. The energy keeps its
        // default of 5 out of 10, enough for five taps at the shipped cost of 1.
        StartPlayer(Holding(
            {CurrencyData(CommonKeys::CoinKey, 0.0f), CurrencyData(CommonKeys::ExperienceKey, 0.0f)}));
        punchSystem = Modules::Systems::MakeSystem<CurrencyPunchSystem>();
        vfxSystem = Modules::Systems::MakeSystem<CurrencyVFXSystem>();
        soundsSystem = Modules::Systems::MakeSystem<CurrencySoundsSystem>(*audioManager);
        auto& loop = scene().CreateObject("Game").AddComponent<Modules::Loop::LoopManager>();
        // Added ahead of the feedback systems. The trigger set by a grant lasts for its frame
        // only, so systems that ran before this one would not find it in time.
        loop.Add(*clickSystem);
        loop.Add(*punchSystem);
        loop.Add(*vfxSystem);
        loop.Add(*soundsSystem);
        character = &SpawnAsset("scenes/character.json");
        // `SpawnAsset` does not set this, unlike `SpawnTappable`, and without it the log entries
        // would lack their "[added]" mark.
        tapped = character;
        engine.AddFrameHook(Platform::FramePhase::Input, [this](float, float) {
            if (pressThisFrame) {
                Get<ClickComponent>(*character).OnPointerDown({});
                // Cleared after use, so setting the flag once presses in one frame only, however
                // many steps follow.
                pressThisFrame = false;
            }
        });
        // Runs a frame without a press, in which the character joins the systems. The tests can
        // then press in their very next `Step`.
        Step();
    }

    std::size_t Effects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene().objectCount(); ++i) {
            const auto& object = scene().GetObjectAt(i);
            // Effects are recognised by the name of the shipped template, the one that the scene
            // data test checks. Objects already marked for destruction are left out, so the count
            // is of live effects.
            count += object.name() == "TapParticles" && !object.IsDestroying() ? 1 : 0;
        }
        return count;
    }

    Platform::Tweening::TweenDriver tweens{engine};
    std::unique_ptr<Modules::Audio::AudioManager> audioManager;
    std::unique_ptr<CurrencyPunchSystem> punchSystem;
    std::unique_ptr<CurrencyVFXSystem> vfxSystem;
    std::unique_ptr<CurrencySoundsSystem> soundsSystem;
    Platform::GameObject* character = nullptr;
    bool pressThisFrame = false;
};

TEST_F(TapFrameTest, APressPaysGrantsAndPlaysOnePunchOneEffectAndOneSoundInTheSameFrame) {
    pressThisFrame = true;
    Step();

    // Energy goes from 5 to 4, then coin and experience each from 0 to 1. The marks show the
    // trigger set by the time of the first signal.
    EXPECT_EQ(log, (Log{"energy=4/10", "coin=1", "CurrencySignal(coin=1, true) [added]", "experience=1",
                        "CurrencySignal(experience=1, true) [added]"}));
    EXPECT_TRUE(Get<PunchComponent>(*character).PunchTween().IsActive());
    EXPECT_EQ(Effects(), 1u);
    // Two gains were granted and two signals fired, yet a single sound is played: feedback goes by
    // the tap and not by the number of gains.
    EXPECT_EQ(audioBackend->Plays().size(), 1u);

    Step();
    // A second frame without a press adds nothing to the five entries. The effect from before is
    // still alive and is not spawned again.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(Effects(), 1u);
    EXPECT_EQ(audioBackend->Plays().size(), 1u);
}

TEST_F(TapFrameTest, AnUnpaidPressPlaysNoFeedback) {
    // Empties the energy, 5 to 0, through the wallet itself. The ASSERT makes sure that the press
    // below really meets an empty balance.
    for (int energy = 0; energy < 5; ++energy) {
        ASSERT_TRUE(wallet().TryRemoveResource(CommonKeys::EnergyKey, 1.0f));
    }
    // The removals above raised change events of their own, which are dropped here so that the log
    // holds only what the press causes.
    log.clear();
    pressThisFrame = true;
    Step();

    EXPECT_EQ(log, (Log{"CurrencySignal(none, false)"}));
    // The failed tap still fired a signal, so these checks show that a signal alone is not enough
    // to start the punch, the effect or the sound.
    EXPECT_FALSE(Get<PunchComponent>(*character).PunchTween().IsActive());
    EXPECT_EQ(Effects(), 0u);
    EXPECT_TRUE(audioBackend->Plays().empty());
}

}  // namespace
