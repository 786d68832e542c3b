// The home screen as the player sees it: its panels and bar follow the wallet and
// the level through taps, level-ups, mining and restarts, and its state shows the
// window, the banner and the character in a fixed order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeScreenWorld.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateOptions.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/features/mining/view/AmountTexts.h"
#include "platform/core/Event.h"

namespace {

using Common::Keys::CommonKeys;
using HomeTesting::HomeScreenTest;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::States::StateArguments;
using Modules::States::StateOptions;
using Player::Controllers::PlayerCurrencyController;
using Player::Data::PlayerData;
using ::testing::ElementsAre;

// A saved player with the three balances the window shows. The nickname is fixed to "Saved", which
// a later test uses to tell that a late submission was ignored.
PlayerData Holding(float coins, float experience, ResourceData energy, int level = 0) {
    PlayerData data;
    data.nickname = "Saved";
    data.level = level;
    data.currencies = {CurrencyData(CommonKeys::CoinKey, coins),
                       CurrencyData(CommonKeys::ExperienceKey, experience)};
    data.resources = {energy};
    return data;
}
// The maximum defaults to 10, so Energy(7.5f) is shown as 7.5/10 with a fill of 0.75.
ResourceData Energy(float value, float max = 10.0f) {
    return ResourceData(CommonKeys::EnergyKey, {value, max});
}

// ---- texts and bar -------------------------------------------------------------

TEST_F(HomeScreenTest, TheRunOnceStepPaintsEveryPanelTheLevelAndTheBar) {
    Start(Holding(12.3456f, 40.0f, Energy(7.5f), 3));

    // Currency text keeps at most three decimal places, so 12.3456 becomes 12.346. The wallet's
    // value itself is not rounded.
    EXPECT_EQ(CoinText(), "12.346");
    EXPECT_EQ(ExperienceText(), "40");
    EXPECT_EQ(EnergyText(), "7.5/10");
    EXPECT_FLOAT_EQ(EnergyFill(), 0.75f);
    EXPECT_EQ(LevelText(), "3");
    // The bar runs from the experience held towards 100: with 40 held it stands at 40, not at a
    // ratio of 0.4.
    EXPECT_FLOAT_EQ(Bar().maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(Bar().value(), 40.0f);
    // Painting is not opening.
    EXPECT_FALSE(Window().IsOpened());
    // An empty journal: painting opened no window, asked for no banner and sent no activity
    // signal.
    EXPECT_THAT(journal, ElementsAre());
}

// The save has energy but no currencies, so nothing paints the two currency panels; their "0"
// comes from the template. The energy panel shows that painting did run for what exists.
TEST_F(HomeScreenTest, APanelWithoutAWalletModelKeepsItsAuthoredTextAndTheBarStartsEmpty) {
    PlayerData data;
    data.resources = {Energy(4.0f)};
    Start(data);

    EXPECT_EQ(CoinText(), "0");
    EXPECT_EQ(ExperienceText(), "0");
    EXPECT_EQ(EnergyText(), "4/10");
    EXPECT_FLOAT_EQ(Bar().value(), 0.0f);
    EXPECT_FLOAT_EQ(Bar().maxValue(), 100.0f);
}

TEST_F(HomeScreenTest, EveryWalletChangeIsShownAtOnceWhileTheWindowIsHidden) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));
    PlayerCurrencyController& wallet = *player->wallet;
    PlayerCurrencyController::CurrencyModelPtr coins;
    PlayerCurrencyController::ResourceModelPtr energy;

    ASSERT_TRUE(wallet.TryAddCurrency(CommonKeys::CoinKey, 2.0015f, coins));
    // 2.0015 is shown as 2.002. Adding 0.4985 then gives exactly 2.5; had the wallet kept the
    // rounded 2.002, the sum would be 2.5005 and the text would have three decimal places.
    EXPECT_EQ(CoinText(), "2.002");
    ASSERT_TRUE(wallet.TryAddCurrency(CommonKeys::CoinKey, 0.4985f, coins));
    EXPECT_EQ(CoinText(), "2.5");
    ASSERT_TRUE(wallet.TryRemoveCurrency(CommonKeys::CoinKey, 2));
    EXPECT_EQ(CoinText(), "0.5");
    ASSERT_TRUE(wallet.TryRemoveResource(CommonKeys::EnergyKey, 1.0f));
    EXPECT_EQ(EnergyText(), "4/10");
    EXPECT_FLOAT_EQ(EnergyFill(), 0.4f);
    ASSERT_TRUE(wallet.TryAddResourceMax(CommonKeys::EnergyKey, 10.0f, energy));
    // Raising the maximum by 10 leaves the value alone, so 4/10 becomes 4/20. Filling the resource
    // up then brings it to 20/20 and the fill to 1.
    EXPECT_EQ(EnergyText(), "4/20");
    ASSERT_TRUE(wallet.TryCeilResource(CommonKeys::EnergyKey));
    EXPECT_EQ(EnergyText(), "20/20");
    EXPECT_FLOAT_EQ(EnergyFill(), 1.0f);
    EXPECT_FALSE(Window().IsOpened());
}

TEST_F(HomeScreenTest, ExperienceMovesTheBarAndALevelUpWritesTheLevelBeforeTheBar) {
    Start(Holding(0.0f, 60.0f, Energy(5.0f), 4));
    std::vector<std::string> seen;
    // Notes the level text at the moment the bar changes, which shows the order of the two writes;
    // comparing only the final texts could not.
    connections.push_back(Bar().onValueChanged.Connect([&](float value) {
        seen.push_back("bar " + std::to_string(static_cast<int>(value)) + " at level " + LevelText());
    }));
    PlayerCurrencyController::CurrencyModelPtr model;

    // 60 + 30 = 90 stays below the threshold of 100, so the level remains 4.
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::ExperienceKey, 30.0f, model));
    EXPECT_EQ(ExperienceText(), "90");
    EXPECT_FLOAT_EQ(Bar().value(), 90.0f);

    // Reaching the threshold: the level text changes, then the bar and the
    // experience panel show the new level empty, as the wallet no longer holds
    // experience.
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::ExperienceKey, 10.0f, model));
    EXPECT_EQ(LevelText(), "5");
    EXPECT_EQ(ExperienceText(), "0");
    EXPECT_FLOAT_EQ(Bar().value(), 0.0f);
    EXPECT_FLOAT_EQ(Bar().maxValue(), 100.0f);
    // Exactly two bar changes: the bar goes from 90 straight to 0, with no step to 100 in between,
    // and the level text already reads 5 when it does.
    EXPECT_THAT(seen, ElementsAre("bar 90 at level 4", "bar 0 at level 5"));

    // The next gain starts a new balance.
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::ExperienceKey, 5.0f, model));
    EXPECT_EQ(ExperienceText(), "5");
    EXPECT_FLOAT_EQ(Bar().value(), 5.0f);
    EXPECT_EQ(LevelText(), "5");
}

TEST_F(HomeScreenTest, MiningStepsShowTheirRecipesOnThePanels) {
    auto remote = Support::Game::SomePlayerRemote();
    Player::Configs::PlayerMiningRemoteInfo recipe;
    // The recipe takes 1 energy and gives 0.5 coins. Its maximum of 0 does not touch the player's,
    // as the panel still shows 1/10 after a step.
    recipe.resourcesToRemove = {Energy(1.0f, 0.0f)};
    recipe.currenciesToAdd = {CurrencyData(CommonKeys::CoinKey, 0.5f)};
    remote.miningRemoteInfos = {recipe};
    // The recipe has to be in the remote data before Start, which receives that data.
    Start(Holding(1.0f, 0.0f, Energy(2.0f)), remote);
    Player::Controllers::PlayerMiningController mining(*player->wallet, *player->remoteController);

    // The timer gathers a second over four frames and fires in the fifth.
    const auto mineOnce = [&] {
        // Scene and mining timer advance by the same 0.25 seconds. Four frames make 4 * 0.25 = 1
        // second, and the fifth is needed for the step to run.
        for (int frame = 0; frame < 5; ++frame) {
            Step(1, 0.25f);
            mining.Update(0.25f);
        }
    };
    mineOnce();
    // Two steps are affordable: coins go 1, 1.5, 2 while energy goes 2, 1, 0.
    EXPECT_EQ(CoinText(), "1.5");
    EXPECT_EQ(EnergyText(), "1/10");
    mineOnce();
    EXPECT_EQ(CoinText(), "2");
    EXPECT_EQ(EnergyText(), "0/10");
    EXPECT_FLOAT_EQ(EnergyFill(), 0.0f);
    mineOnce();  // no energy left: nothing is produced
    // A recipe that cannot be paid for gives nothing either: coins stay at 2 instead of 2.5.
    EXPECT_EQ(CoinText(), "2");
}

TEST_F(HomeScreenTest, ARestartShowsWhatTheLastRunSaved) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f), 1));
    PlayerCurrencyController::CurrencyModelPtr model;
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::CoinKey, 7.25f, model));
    // Reaching 100 raises the level from 1 to 2 and empties the experience, so the 30 added next
    // is the whole new balance.
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::ExperienceKey, 100.0f, model));  // a level-up
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::ExperienceKey, 30.0f, model));
    ASSERT_TRUE(player->wallet->TryRemoveResource(CommonKeys::EnergyKey, 3.0f));
    // Read before Stop, so the changes have to be in the store as soon as they are made, without
    // help from the shutdown.
    const PlayerData saved = player->Stored();
    Stop();
    // The events controller is released before the window controller, because it is built with a
    // reference to it.
    events.reset();
    windowController.reset();
    stopped = false;

    Start(saved);
    EXPECT_EQ(CoinText(), "7.25");
    EXPECT_EQ(ExperienceText(), "30");
    EXPECT_EQ(EnergyText(), "2/10");
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FLOAT_EQ(Bar().value(), 30.0f);
}

// The wallet accepts the gain, so a change is announced for a key that no panel shows. The other
// texts and the bar have to stay as they were.
TEST_F(HomeScreenTest, ACurrencyWithoutAPanelChangesNothingOnScreen) {
    Start(Holding(3.0f, 0.0f, Energy(5.0f)));
    // Gems: configured, so the wallet takes them, but the window has no panel for them.
    player->currencies.library.variants.at(0) =
        Support::Game::MakeCurrencyConfiguration(R"({"CurrencyConfigs": [
        {"key": {"id": 0, "value": 0}, "value": {"emojiTag": "", "icon": "coin"}},
        {"key": {"id": 0, "value": 1}, "value": {"emojiTag": "", "icon": "experience"}},
        {"key": {"id": 0, "value": 2}, "value": {"emojiTag": "", "icon": "gem"}},
        {"key": {"id": 1, "value": 0}, "value": {"emojiTag": "", "icon": "energy"}}]})");
    PlayerCurrencyController::CurrencyModelPtr model;

    ASSERT_TRUE(player->wallet->TryAddCurrency({0, 2}, 4.0f, model));
    EXPECT_EQ(CoinText(), "3");
    EXPECT_EQ(ExperienceText(), "0");
    EXPECT_EQ(EnergyText(), "5/10");
    EXPECT_FLOAT_EQ(Bar().value(), 0.0f);
}

// Spaces are kept and an empty name is accepted. Each submission is checked both in the controller
// and in the store, so it has to be saved at once.
TEST_F(HomeScreenTest, ASubmittedNicknameBecomesThePlayersAsTyped) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));

    SubmitNickname("  Ana  ");
    EXPECT_EQ(nickname->Nickname(), "  Ana  ");
    EXPECT_EQ(player->Stored().nickname, "  Ana  ");
    SubmitNickname("");
    EXPECT_EQ(nickname->Nickname(), "");
    EXPECT_EQ(player->Stored().nickname, "");
}

// The wallet still accepts changes after the stop, to 2 coins and 4 energy, while the panels keep
// 1 and 5/10. That separates a dropped subscription from a wallet that refused the change.
TEST_F(HomeScreenTest, AfterTheDisposeHookNothingReachesTheWindowOrTheNickname) {
    Start(Holding(1.0f, 0.0f, Energy(5.0f)));
    Stop();

    PlayerCurrencyController::CurrencyModelPtr model;
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::CoinKey, 1.0f, model));
    ASSERT_TRUE(player->wallet->TryRemoveResource(CommonKeys::EnergyKey, 1.0f));
    SubmitNickname("Late");

    EXPECT_EQ(CoinText(), "1");
    EXPECT_EQ(EnergyText(), "5/10");
    EXPECT_EQ(nickname->Nickname(), "Saved");
    // The state is still followed: its subscriptions stay with the objects.
    homeState.Open(std::make_shared<StateArguments>("MiningStateController", StateOptions::AddToStack));
    EXPECT_TRUE(Window().IsOpened());
}

// ---- opening and closing ---------------------------------------------------------

TEST_F(HomeScreenTest, OpeningShowsTheWindowThenAsksForTheTopBannerThenSwitchesTheCharacterOn) {
    // The journal gathers window, advert and signal entries in one list, so comparing it checks
    // the order across the three as well as their number.
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));

    states.Open(StateArguments("MiningStateController", StateOptions::AddToStack, 0));
    EXPECT_THAT(journal, ElementsAre("window opened", "show advert 4", "activity pobbel on"));
    EXPECT_TRUE(Window().IsOpened());
    EXPECT_TRUE(Window().Canvas()->enabled());
    ASSERT_NE(homeState.Arguments(), nullptr);
    // The state keeps the arguments it was opened with, so its options can be read afterwards.
    EXPECT_EQ(homeState.Arguments()->options, StateOptions::AddToStack);

    journal.clear();
    homeState.Close();
    EXPECT_THAT(journal, ElementsAre("window closed", "hide advert 2", "activity pobbel off"));
    EXPECT_FALSE(Window().IsOpened());
}

// Opening has no guard against a state that is already open: each call repeats the three steps and
// adds another entry to the active windows. Closing once removes one entry, so openings and
// closings have to be paired.
TEST_F(HomeScreenTest, OpeningTwiceRepeatsEveryStepAndListsTheWindowTwice) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));
    const auto arguments =
        std::make_shared<StateArguments>("MiningStateController", StateOptions::AddToStack);

    homeState.Open(arguments);
    homeState.Open(arguments);
    EXPECT_THAT(journal, ElementsAre("window opened", "show advert 4", "activity pobbel on", "window opened",
                                     "show advert 4", "activity pobbel on"));
    EXPECT_EQ(windows.manager->ActiveWindows().size(), 2u);

    homeState.Close();
    EXPECT_EQ(windows.manager->ActiveWindows().size(), 1u);
}

// Closing has no guard either: the three steps run each time, even though the state was not
// opened, and the list of active windows simply stays empty.
TEST_F(HomeScreenTest, ClosingWhenClosedHidesTheBannerAndSwitchesTheCharacterOffAgain) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));

    homeState.Close();
    homeState.Close();
    EXPECT_THAT(journal, ElementsAre("window closed", "hide advert 2", "activity pobbel off", "window closed",
                                     "hide advert 2", "activity pobbel off"));
    EXPECT_TRUE(windows.manager->ActiveWindows().empty());
}

TEST_F(HomeScreenTest, LeavingForAnotherScreenAndComingBackKeepsWhatWasWrittenMeanwhile) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));
    states.Open(StateArguments("MiningStateController", StateOptions::AddToStack, 0));

    // This option closes home before the store opens, so the coins below are added while the home
    // window is hidden.
    states.Open(StateArguments("StoreStateController", StateOptions::ClosePreviousAndAddToStack, 0));
    EXPECT_FALSE(Window().IsOpened());
    PlayerCurrencyController::CurrencyModelPtr model;
    ASSERT_TRUE(player->wallet->TryAddCurrency(CommonKeys::CoinKey, 9.0f, model));

    journal.clear();
    states.OpenPrevious();
    // Whatever the way back closes first, it ends by opening home again.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(journal.end() - 3, journal.end()),
                ElementsAre("window opened", "show advert 4", "activity pobbel on"));
    EXPECT_TRUE(Window().IsOpened());
    // The panel was updated while hidden, so the 9 is there when the window returns.
    EXPECT_EQ(CoinText(), "9");
}

TEST_F(HomeScreenTest, TheSettingsButtonRouteOpensSettingsWithTheHudLinkedWhileTheWindowIsOpen) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));
    states.Open(StateArguments("MiningStateController", StateOptions::AddToStack, 0));

    // Raises the window's event directly, without a tap, so only the route from the event to the
    // states is tested.
    Window().OnSettingsButtonClicked().Raise();
    EXPECT_THAT(states.Stack(), ElementsAre(&homeState, &settingsState));
    // The HUD is linked to the settings state and does not take a place of its own on the stack,
    // which holds home and settings only.
    EXPECT_THAT(states.Linked(settingsState), ElementsAre(&hudState));
    EXPECT_EQ(hudState.arguments->options, StateOptions::LinkWithLastOnStack);
    EXPECT_FALSE(Window().IsOpened());  // the settings screen closed home

    // Closed, the window no longer leads anywhere.
    states.CloseLast();
    Window().OnSettingsButtonClicked().Raise();
    // If the closed window were still listened to, the second raise would have put settings back
    // on the stack.
    EXPECT_THAT(states.Stack(), ElementsAre(&homeState));
}

// ---- broken set-ups --------------------------------------------------------------

TEST_F(HomeScreenTest, WithoutAHomeWindowTemplateTheWindowControllerRefusesToStart) {
    // An empty list of templates leaves the manager with no home window to make, so the
    // constructor itself throws and no half-working controller exists.
    EXPECT_THROW(Mining::Controllers::MiningWindowController(windows.Manager({}), states),
                 Mining::Controllers::MiningWindowMissingError);
}

TEST_F(HomeScreenTest, APlayerFacadeWithoutTheLevelControllerIsABrokenSetUp) {
    Start(Holding(0.0f, 0.0f, Energy(5.0f)));
    // The facade is given the wallet and the nickname but no level controller. It takes plain
    // pointers, and the fixture remains the owner of both objects.
    Player::Managers::PlayerManager partial({player->wallet.get(), nickname.get()});
    EXPECT_THROW(Mining::Controllers::MiningEventsController(states, ads, partial, signals, *windowController,
                                                             homeState),
                 Mining::Controllers::MiningPlayerSetUpError);
    // The refused controller left no subscription to the state behind.
    journal.clear();
    homeState.Close();
    // One set of entries comes from the fixture's own events controller, made by Start. A
    // subscription left by the refused one would have added entries or called into an object that
    // no longer exists.
    EXPECT_THAT(journal, ElementsAre("window closed", "hide advert 2", "activity pobbel off"));
}

}  // namespace
