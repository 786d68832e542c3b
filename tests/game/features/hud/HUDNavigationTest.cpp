/*
 * Taps on the HUD bar are followed through real state, window and advert services to the screens
 * they open, with counting screens and a scripted ad network at the far ends. `Start` builds the
 * container and opens home with the HUD linked to it, and it has to run before any helper that
 * resolves a service or the window. A test then taps toggles or opens states itself, and checks
 * the stack on layer 0, the header, the lit toggle and the calls recorded by the network. The
 * tests also cover going back, where the HUD has to find the header of the screen returned to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/ui/states/StatesManager.h"
#include "game/features/hud/HUDTesting.h"
#include "game/features/hud/controllers/HUDStateController.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/installers/HUDInstaller.h"
#include "game/features/hud/managers/HUDManager.h"
#include "game/features/hud/models/HUDArguments.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using HUD::Controllers::HUDStateController;
using HUD::Controllers::HUDWindowController;
using HUD::Managers::HUDManager;
using HUD::Models::HUDArguments;
using HUDTesting::HUDToggle;
using HUDTesting::HUDWindow;
using Modules::States::FixedString;
using Modules::States::IStatable;
using Modules::States::StateArguments;
using Modules::States::StateAttribute;
using Modules::States::StateOptions;
using Modules::States::StatesManager;

// A main screen: counts its openings and closings; `onOpen` runs inside Open.
template <FixedString Key>
class Screen final : public IStatable, public StateAttribute<Key> {
public:
    using Interfaces = Platform::DI::Types<IStatable>;

    // Returns what the latest `Open` passed, even after `Close`, and null before the first
    // opening.
    std::shared_ptr<StateArguments> Arguments() const override { return arguments_; }
    // The arguments, the count and the flag are set before `onOpen` runs, so the callback finds
    // the screen already open. An opening while already open is counted too, which lets a test
    // notice that a screen was needlessly opened again.
    void Open(std::shared_ptr<StateArguments> arguments) override {
        arguments_ = std::move(arguments);
        ++opens;
        isOpened = true;
        if (onOpen) {
            onOpen();
        }
    }
    void Close() override { isOpened = false; }

    int opens = 0;
    bool isOpened = false;
    // Empty by default, and checked before each call. A test that stores a lambda capturing its
    // own locals may only let the screen open while those locals exist.
    std::function<void()> onOpen;

private:
    std::shared_ptr<StateArguments> arguments_;
};

using MiningScreen = Screen<"MiningStateController">;
using StoreScreen = Screen<"StoreStateController">;
using RouletteScreen = Screen<"RouletteStateController">;
using TasksScreen = Screen<"TasksStateController">;
using SettingsScreen = Screen<"SettingsStateController">;

// Which screens the game has.
enum class Screens { All, HomeOnly };

// The HUD feature in a root container with the states, windows and adverts
// services and the main screens, started as the game starts: the home screen
// on the stack and the HUD linked to it with plain arguments.
class HUDNavigationTest : public HUDTesting::HUDWindowsTest {
protected:
    // With `Screens::HomeOnly` the other four screens are not bound, so their keys lead to no
    // state and `screen` can only be used for the mining one.
    void Start(Screens screens = Screens::All) {
        // An interstitial is ready from the start, so a request also leads to a show. A test that
        // wants none has to switch this off after calling `Start`.
        network->SetLoaded(Platform::AdTypeFlags::Interstitial, true);
        root.Bind<StatesManager>().AsSingle();
        root.Bind<Modules::UI::Windows::WindowsManager>()
            .WithArguments(windowsContainer, windowsSettings)
            .AsSingle();
        root.Bind<Modules::Ads::AdsManager>()
            .WithArguments(
                std::make_shared<const Modules::Ads::AdsSettings>(false, false, Modules::Ads::ALL_AD_TYPES,
                                                                  Platform::AdLogLevel::None, "test-app-key"),
                std::shared_ptr<Platform::AdNetwork>(network), engine.queue())
            .AsSingle();
        // Bound as a single object under both `IStatable` and its own type, so the state found on
        // the stack is the same object that `screen` returns, and the tests can compare addresses.
        root.BindInterfacesAndSelfTo<MiningScreen>().AsSingle();
        if (screens == Screens::All) {
            root.BindInterfacesAndSelfTo<StoreScreen>().AsSingle();
            root.BindInterfacesAndSelfTo<RouletteScreen>().AsSingle();
            root.BindInterfacesAndSelfTo<TasksScreen>().AsSingle();
            root.BindInterfacesAndSelfTo<SettingsScreen>().AsSingle();
        }
        // The HUD's controllers are resolved from the container returned here, so its address is
        // kept for `hudState` and `window`.
        hudContainer = &HUD::Installers::InstallHUD(root);
        root.Start();
        // Home has to be opened first, because the HUD's option links it to whatever is last on
        // the stack. Both openings use plain `StateArguments`, so at this point the HUD has no
        // header arguments of its own.
        states()
            .Open(StateArguments("MiningStateController", StateOptions::AddToStack, 0))
            .Open(StateArguments("HUDStateController", StateOptions::LinkWithLastOnStack, 0));
    }

    StatesManager& states() { return root.Resolve<StatesManager>(); }
    HUDStateController& hudState() { return hudContainer->Resolve<HUDStateController>(); }
    // Needs `Start` to have run, because `hudContainer` is null until then.
    HUDWindow& window() { return *hudContainer->Resolve<HUDWindowController>().Window(); }
    template <class S>
    S& screen() {
        return root.Resolve<S>();
    }

    // A tap on the toggle of the HUD bar; false when the HUD did not take it.
    bool Tap(HUDToggle toggle) { return pointer.Click(*window().ToggleOf(toggle)); }

    // The last element of layer 0 is the top of the stack. An empty stack gives an empty string,
    // which matches no screen's key.
    std::string TopKey() {
        const auto stack = states().Stack(0);
        return stack.empty() ? "" : *Modules::States::GetKey(*stack.back());
    }
    std::string HeaderText() { return window().HeaderLabel()->text(); }
    bool HeaderShown() { return window().HeaderObject()->activeSelf(); }
    // Counts listener registrations and not shows, so a request still counts when no advert is
    // loaded. `InterstitialsShown` gives the other half.
    std::size_t InterstitialRequests() const { return network->CountOf("SetInterstitialListener"); }
    std::size_t InterstitialsShown() const {
        return static_cast<std::size_t>(
            std::count(network->Shows().begin(), network->Shows().end(), Platform::ShowStyle::Interstitial));
    }

    // The HUD is shown over the top of the stack, linked to it, once.
    void ExpectHUDShownOverTheTop() {
        EXPECT_TRUE(hudState().IsOpened());
        EXPECT_TRUE(window().IsOpened());
        const auto stack = states().Stack(0);
        // A failed ASSERT leaves only this helper. The test that called it goes on.
        ASSERT_FALSE(stack.empty());
        // Counting exactly one, here and among the active windows below, also catches a HUD that
        // was linked or shown a second time by repeated navigation.
        const auto linked = states().Linked(*stack.back());
        EXPECT_EQ(std::count(linked.begin(), linked.end(), &hudState()), 1);
        const auto active = root.Resolve<Modules::UI::Windows::WindowsManager>().ActiveWindows();
        EXPECT_EQ(std::count(active.begin(), active.end(), &window()), 1);
    }

    // Shared with the adverts service, so a test can change what is loaded and read the recorded
    // calls while the service is using it.
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    Platform::DI::Container root;
    // Points at the container returned by `InstallHUD` and does not own it.
    Platform::DI::Container* hudContainer = nullptr;
    Platform::UI::EventSystem pointer;
};

TEST_F(HUDNavigationTest, AtStartTheHUDShowsOverHomeWithItsAuthoredHeader) {
    Start();
    ExpectHUDShownOverTheTop();
    EXPECT_EQ(states().Stack(0), std::vector<IStatable*>{&screen<MiningScreen>()});
    // The cast gives null for plain arguments as well as for none, so this shows that "Home" comes
    // from the window itself and not from arguments.
    EXPECT_EQ(std::dynamic_pointer_cast<HUDArguments>(hudState().Arguments()), nullptr);
    EXPECT_EQ(HeaderText(), "Home");
    EXPECT_TRUE(HeaderShown());
    EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{HUDToggle::Mining});

    // The facade hands out the HUD's window controller.
    HUDWindowController* controller = nullptr;
    ASSERT_TRUE(root.Resolve<HUDManager>().TryGetController(controller));
    EXPECT_EQ(controller, &hudContainer->Resolve<HUDWindowController>());
    EXPECT_EQ(window().AirdropButtonTransform()->gameObject().name(), "HomeButton");
}

// One toggle with the screen and header it must lead to. An empty `headerText` also stands for
// arguments without a display name, because the test compares through `value_or("")`.
struct Destination {
    const char* name;
    HUDToggle toggle;
    const char* key;
    bool headerShown;
    const char* headerText;
};

void PrintTo(const Destination& destination, std::ostream* out) {
    *out << destination.name;
}

class HUDDestinationTest : public HUDNavigationTest, public ::testing::WithParamInterface<Destination> {};

// The home row shows that going home stacks a new entry instead of unwinding to the old one. The
// stack holds 1 screen after the start, 2 after the settings tap and 3 after the home tap.
TEST_P(HUDDestinationTest, TheToggleOpensItsScreenAndTheHUDOverItWithItsHeader) {
    const Destination destination = GetParam();
    Start();
    // Leave home first, so the home toggle is off before it is tapped.
    ASSERT_TRUE(Tap(destination.toggle == HUDToggle::Settings ? HUDToggle::Store : HUDToggle::Settings));
    // Read after the first tap, so the expected growth of one belongs to the tap under test alone.
    const std::size_t stacked = states().Stack(0).size();

    ASSERT_TRUE(Tap(destination.toggle));

    EXPECT_EQ(TopKey(), destination.key);
    EXPECT_EQ(states().Stack(0).size(), stacked + 1);
    ExpectHUDShownOverTheTop();
    EXPECT_EQ(HeaderShown(), destination.headerShown);
    EXPECT_EQ(HeaderText(), destination.headerText);
    EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{destination.toggle});
    const auto arguments = std::dynamic_pointer_cast<HUDArguments>(hudState().Arguments());
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(arguments->isHeaderActive, destination.headerShown);
    EXPECT_EQ(arguments->displayName.value_or(""), destination.headerText);
}

// Tasks is the one screen that hides the header, and its text is empty too.
INSTANTIATE_TEST_SUITE_P(
    EveryToggle, HUDDestinationTest,
    ::testing::Values(
        Destination{"Roulette", HUDToggle::Roulette, "RouletteStateController", true, "Roulette"},
        Destination{"Store", HUDToggle::Store, "StoreStateController", true, "Store"},
        Destination{"Home", HUDToggle::Mining, "MiningStateController", true, "Home"},
        Destination{"Tasks", HUDToggle::Tasks, "TasksStateController", false, ""},
        Destination{"Settings", HUDToggle::Settings, "SettingsStateController", true, "Settings"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HUDNavigationTest, EverySixthCountedTapRequestsAnInterstitialBeforeTheScreenChanges) {
    Start();
    // What the screen being opened sees: the interstitials requested by then.
    std::size_t requestsSeenByScreen = 0;
    // Captures the local counter by reference, so the screens must not be opened after this test
    // body ends.
    const auto record = [&] { requestsSeenByScreen = InterstitialRequests(); };
    screen<StoreScreen>().onOpen = record;
    screen<RouletteScreen>().onOpen = record;
    screen<TasksScreen>().onOpen = record;
    screen<MiningScreen>().onOpen = record;
    screen<SettingsScreen>().onOpen = record;

    struct TapCase {
        HUDToggle toggle;
        std::size_t requestsAfter;
    };
    // Counted taps on any mix of roulette, store, home and tasks; settings taps
    // in between do not advance the count.
    using enum HUDToggle;
    // The second number is the total of requests expected after the tap. In the second row Store
    // is the fifth counted tap and Roulette the sixth, so the total becomes 1 there. Store and
    // Mining in the fourth row are the eleventh and twelfth and bring it to 2. Settings taps stand
    // between them to show that they neither advance nor reset the count.
    const std::vector<TapCase> taps{
        {Store, 0},    {Roulette, 0}, {Settings, 0}, {Tasks, 0},    {Mining, 0},    // 4 counted
        {Settings, 0}, {Store, 0},    {Settings, 0}, {Roulette, 1},                 // 6
        {Settings, 1}, {Store, 1},    {Tasks, 1},    {Mining, 1},   {Roulette, 1},  // 10
        {Settings, 1}, {Settings, 1}, {Store, 1},    {Mining, 2},                   // 12
        {Tasks, 2},    {Roulette, 2}, {Store, 2},    {Settings, 2}, {Mining, 2},    // 16
        {Tasks, 2},    {Store, 3},                                                  // 18
    };
    for (std::size_t index = 0; index < taps.size(); ++index) {
        const TapCase& tap = taps[index];
        Tap(tap.toggle);  // a tap on the toggle that is on (settings twice) does nothing
        EXPECT_EQ(InterstitialRequests(), tap.requestsAfter) << "after tap " << index + 1;
        if (tap.toggle != HUDToggle::Settings) {
            // Checks the order as well as the number. If the request came after the screen opened,
            // Roulette on the ninth tap would record 0 while the total was already 1.
            EXPECT_EQ(requestsSeenByScreen, tap.requestsAfter) << "tap " << index + 1;
        }
    }
    EXPECT_EQ(InterstitialsShown(), 3u);
}

TEST_F(HUDNavigationTest, NoLoadedInterstitialShowsNothingAndNavigationGoesOn) {
    Start();
    // Has to follow `Start`, which marks the interstitial as loaded.
    network->SetLoaded(Platform::AdTypeFlags::Interstitial, false);
    // Six counted taps, with no toggle tapped twice in a row. The request falls on the last one,
    // so the final check shows that Store opens although no advert could be shown.
    for (const HUDToggle toggle : {HUDToggle::Store, HUDToggle::Roulette, HUDToggle::Store, HUDToggle::Tasks,
                                   HUDToggle::Roulette, HUDToggle::Store}) {
        ASSERT_TRUE(Tap(toggle));
    }
    EXPECT_EQ(InterstitialRequests(), 1u);
    EXPECT_EQ(InterstitialsShown(), 0u);
    EXPECT_EQ(TopKey(), "StoreStateController");
}

// One screen to go back to from the settings, with the toggle and header the HUD must then show.
struct Back {
    const char* name;
    std::optional<HUDToggle> from;  // none: the start's home screen
    const char* key;
    HUDToggle toggle;
    bool headerShown;
    const char* headerText;
};

void PrintTo(const Back& back, std::ostream* out) {
    *out << back.name;
}

class HUDBackTest : public HUDNavigationTest, public ::testing::WithParamInterface<Back> {};

TEST_P(HUDBackTest, BackFromTheSettingsShowsTheHUDOverTheScreenReturnedToWithItsHeaderAndToggle) {
    const Back back = GetParam();
    Start();
    // For Tasks the stack becomes home, Store, Tasks, Settings. The "Home" row returns to a home
    // screen opened by a tap, which passed HUD arguments, while "HomeAtStart" returns to the plain
    // opening made by `Start`, so its header has to come from elsewhere.
    if (back.from) {
        ASSERT_TRUE(Tap(HUDToggle::Store));  // some history below
        // The Store row is already on its screen after the tap above.
        if (*back.from != HUDToggle::Store) {
            ASSERT_TRUE(Tap(*back.from));
        }
    }
    ASSERT_TRUE(Tap(HUDToggle::Settings));
    ASSERT_EQ(TopKey(), "SettingsStateController");

    states().OpenPrevious();  // the settings' back action

    EXPECT_EQ(TopKey(), back.key);
    ExpectHUDShownOverTheTop();
    EXPECT_EQ(HeaderShown(), back.headerShown);
    EXPECT_EQ(HeaderText(), back.headerText);
    // Going back involves no tap, so the lit toggle has to be set from the screen returned to.
    // Otherwise Settings would stay on.
    EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{back.toggle});
    EXPECT_FALSE(screen<SettingsScreen>().isOpened);

    // Later navigations show the HUD with their own header.
    ASSERT_TRUE(Tap(back.toggle == HUDToggle::Roulette ? HUDToggle::Tasks : HUDToggle::Roulette));
    ExpectHUDShownOverTheTop();
    ASSERT_TRUE(Tap(HUDToggle::Settings));
    ExpectHUDShownOverTheTop();
    EXPECT_EQ(HeaderText(), "Settings");
    EXPECT_TRUE(HeaderShown());
    EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{HUDToggle::Settings});
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenBelow, HUDBackTest,
    ::testing::Values(
        Back{"HomeAtStart", std::nullopt, "MiningStateController", HUDToggle::Mining, true, "Home"},
        Back{"Store", HUDToggle::Store, "StoreStateController", HUDToggle::Store, true, "Store"},
        Back{"Roulette", HUDToggle::Roulette, "RouletteStateController", HUDToggle::Roulette, true,
             "Roulette"},
        Back{"Home", HUDToggle::Mining, "MiningStateController", HUDToggle::Mining, true, "Home"},
        Back{"Tasks", HUDToggle::Tasks, "TasksStateController", HUDToggle::Tasks, false, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HUDNavigationTest,
       TheHeaderIsTheOneOfTheArgumentsTheHUDOpenedWithAndGoingBackShowsTheScreenReturnedTos) {
    Start();
    // Screens that open the HUD with a header of their own, as the screens still
    // to come do; each time the player goes back to them through the settings.
    const struct {
        const char* key;
        bool headerShown;
        const char* headerText;
    } screens[] = {{"StoreStateController", true, "Bargains"}, {"RouletteStateController", false, "Spin"}};
    for (const auto& shown : screens) {
        // The screen goes first, so that the HUD arguments link to it and not to the screen before
        // it. The second round runs with the first round's screen still lower on the stack.
        states()
            .Open(StateArguments(shown.key, StateOptions::ClosePreviousAndAddToStack, 0))
            .Open(HUDArguments(shown.headerShown, shown.headerText));
        EXPECT_EQ(HeaderText(), shown.headerText);
        EXPECT_EQ(HeaderShown(), shown.headerShown);

        ASSERT_TRUE(Tap(HUDToggle::Settings));
        EXPECT_EQ(HeaderText(), "Settings");
        states().OpenPrevious();

        EXPECT_EQ(TopKey(), shown.key);
        ExpectHUDShownOverTheTop();
        // The text is checked even when the header is hidden: "Spin" must be restored although
        // `headerShown` is false, because text and visibility are set separately.
        EXPECT_EQ(HeaderText(), shown.headerText);
        EXPECT_EQ(HeaderShown(), shown.headerShown);
    }
}

// Each round goes back from the settings to home, so the next round's Store tap finds its toggle
// off. If every opening of the HUD added another click handler, the final tap would open the
// settings several times and stack them as often.
TEST_F(HUDNavigationTest, AfterManyNavigationsOneSettingsTapOpensTheSettingsOnce) {
    Start();
    for (int round = 0; round < 4; ++round) {
        for (const HUDToggle toggle :
             {HUDToggle::Store, HUDToggle::Roulette, HUDToggle::Tasks, HUDToggle::Mining}) {
            ASSERT_TRUE(Tap(toggle));
        }
        ASSERT_TRUE(Tap(HUDToggle::Settings));
        states().OpenPrevious();
    }
    // Measured after the rounds, because they already opened the settings four times.
    const int opens = screen<SettingsScreen>().opens;
    const std::size_t stacked = states().Stack(0).size();

    ASSERT_TRUE(Tap(HUDToggle::Settings));

    EXPECT_EQ(screen<SettingsScreen>().opens, opens + 1);
    EXPECT_EQ(states().Stack(0).size(), stacked + 1);
    ExpectHUDShownOverTheTop();
}

// After each failed tap everything must be as it was at the start: the same stack, the same plain
// arguments and the home toggle lit. One opening of home in total shows that it was not closed and
// opened again to get there.
TEST_F(HUDNavigationTest, AToggleWhoseScreenIsNotInTheGameOpensNothing) {
    Start(Screens::HomeOnly);
    for (const HUDToggle toggle :
         {HUDToggle::Store, HUDToggle::Roulette, HUDToggle::Tasks, HUDToggle::Settings, HUDToggle::Store,
          HUDToggle::Roulette, HUDToggle::Tasks}) {
        EXPECT_NO_THROW(Tap(toggle));

        EXPECT_EQ(states().Stack(0), std::vector<IStatable*>{&screen<MiningScreen>()});
        EXPECT_TRUE(screen<MiningScreen>().isOpened);
        EXPECT_EQ(screen<MiningScreen>().opens, 1);
        ExpectHUDShownOverTheTop();
        EXPECT_EQ(HeaderText(), "Home");
        EXPECT_TRUE(HeaderShown());
        EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{HUDToggle::Mining})
            << "the home toggle is on again";
        EXPECT_EQ(std::dynamic_pointer_cast<HUDArguments>(hudState().Arguments()), nullptr);
    }
    // The taps still count: the sixth counted one asked for an interstitial.
    EXPECT_EQ(InterstitialRequests(), 1u);
    EXPECT_EQ(InterstitialsShown(), 1u);
}

// Plain arguments carry no header, so the one hidden by Tasks stays hidden over home. The lit
// toggle does not depend on the arguments and moves to Mining.
TEST_F(HUDNavigationTest, APlainOpeningOverAScreenLeavesTheHeaderButShowsTheScreensToggle) {
    Start();
    ASSERT_TRUE(Tap(HUDToggle::Tasks));
    ASSERT_FALSE(HeaderShown());

    // A task's Go button: home, then the HUD with plain arguments.
    states()
        .Open(StateArguments("MiningStateController", StateOptions::ClosePreviousAndAddToStack, 0))
        .Open(StateArguments("HUDStateController", StateOptions::LinkWithLastOnStack, 0));

    EXPECT_EQ(TopKey(), "MiningStateController");
    ExpectHUDShownOverTheTop();
    EXPECT_FALSE(HeaderShown());
    EXPECT_EQ(TogglesOn(window()), std::vector<HUDToggle>{HUDToggle::Mining});
}

// The HUD reopens on a return only if arguments of its own type were pushed earlier. Both openings
// here are plain, so home comes back without the HUD. In the back tests the settings tap pushes
// such arguments, and so the HUD returns there.
TEST_F(HUDNavigationTest, GoingBackToAScreenOpenedWithoutHUDArgumentsLeavesTheHUDClosed) {
    Start();
    // A screen stacked with a plain HUD opening, and nothing ever pushed.
    states()
        .Open(StateArguments("StoreStateController", StateOptions::ClosePreviousAndAddToStack, 0))
        .Open(StateArguments("HUDStateController", StateOptions::LinkWithLastOnStack, 0));

    EXPECT_NO_THROW(states().OpenPrevious());

    EXPECT_EQ(TopKey(), "MiningStateController");
    EXPECT_TRUE(screen<MiningScreen>().isOpened);
    EXPECT_FALSE(hudState().IsOpened());
    EXPECT_FALSE(window().IsOpened());
}

TEST_F(HUDNavigationTest, ThePlainHomeButtonHasNoAction) {
    Start();
    auto* button = window().AirdropButtonTransform()->gameObject().GetComponent<Platform::UI::Button>();
    ASSERT_NE(button, nullptr);
    // Taken after `Start`, so that calls the services made while starting are not held against the
    // button.
    const std::size_t calls = network->Calls().size();

    // Six presses, because that is how many counted taps lead to a request. If the button were
    // wired to a counted action, the number of network calls would change.
    for (int press = 0; press < 6; ++press) {
        EXPECT_TRUE(pointer.Click(*button));
    }

    EXPECT_EQ(states().Stack(0), std::vector<IStatable*>{&screen<MiningScreen>()});
    EXPECT_EQ(screen<MiningScreen>().opens, 1);
    ExpectHUDShownOverTheTop();
    EXPECT_EQ(HeaderText(), "Home");
    EXPECT_EQ(network->Calls().size(), calls) << "no advert is asked for";
}

TEST_F(HUDNavigationTest, AfterTheDisposeHooksTheToggleTapsReachNoController) {
    Start();
    // Fetched before the dispose, so the checks below do not have to resolve anything from a
    // disposed container.
    HUDWindow& hud = window();
    root.Dispose();
    EXPECT_EQ(hud.OnStoreButtonClicked().ConnectionCount(), 0u);
    EXPECT_NO_THROW(pointer.Click(*hud.ToggleOf(HUDToggle::Store)));
}

}  // namespace
