// The rate-us dialog over the tasks screen: the stars, Rate, Later and the
// backdrop that keeps presses from the screen below.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateOptions.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/core/common/configs/LinksConfigurationSO.h"
#include "game/features/rate_us/controllers/RateUsEventsController.h"
#include "game/features/rate_us/controllers/RateUsStateController.h"
#include "game/features/rate_us/controllers/RateUsWindowController.h"
#include "game/features/rate_us/windows/RateUsComponentTypes.h"
#include "game/features/rate_us/windows/RateUsWindow.h"
#include "game/features/settings/SettingsWorld.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/LogCapture.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"

namespace {

using RateUs::Windows::RateUsWindow;
using Tasks::Signals::RateSignal;

// Builds window templates for the tests, either from the shipped asset or from inline JSON.
// `types` is declared before `loader` because the loader is constructed with it. The constructor
// body then registers the component types, which happens after the loader exists but before any
// template is requested.
class RateUsTemplates {
public:
    RateUsTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        RateUs::Windows::RegisterComponentTypes(types);
    }
    // Loads the real asset under the source directory, so a change to the shipped window's layout
    // reaches these tests directly.
    Platform::ObjectTemplate RateUsWindow() { return *loader.Load("windows/RateUsWindow.json"); }
    // The content comes from the argument; "test.json" is just the name handed to the loader along
    // with it.
    Platform::ObjectTemplate Read(const char* json) {
        return loader.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// The tasks screen the dialog opens over.
class TasksState final : public Modules::States::IStatable,
                         public Modules::States::StateAttribute<"TasksStateController"> {
public:
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return nullptr; }
    void Open(std::shared_ptr<Modules::States::StateArguments>) override { isOpen = true; }
    void Close() override { isOpen = false; }
    // Follows the calls of the states manager, so a test can tell whether closing the dialog also
    // closed the state beneath it.
    bool isOpen = false;
};

// Joins the real window, states, signals and configurations to the rate-us controller, and records
// opened links and rate signals. Each test starts with the tasks state on stack 0 and the dialog
// still closed.
class RateUsDialogTest : public Support::UITest {
protected:
    static constexpr const char* STORE_PAGE = "https://store.example/zindara";

    RateUsDialogTest() {
        auto storeLinks = std::make_shared<Common::Configs::LinksConfigurationSO>();
        storeLinks->STORE_PAGE_URL = STORE_PAGE;
        // The same object that goes into the library is kept here, so a test can change its URL
        // after set-up.
        linksConfiguration = storeLinks;
        library.variants.push_back(storeLinks);
        // The rate-us task row declares the signal; here the fixture stands in for it.
        signals.DeclareSignal<RateSignal>();
        rateToken = signals.Subscribe<RateSignal>([this](const RateSignal&) { ++rates; });
        controller.Initialize();
        // The tasks state goes on the stack first. Closing the dialog later must therefore leave a
        // stack holding just this state.
        states.Open(Modules::States::StateArguments("TasksStateController",
                                                    Modules::States::StateOptions::AddToStack, 0));
    }
    // The destructor body runs before the members are destroyed, so the states, signals and window
    // that the controller was given still exist while it is disposed.
    ~RateUsDialogTest() override { controller.Dispose(); }

    void OpenDialog() {
        states.Open(Modules::States::StateArguments("RateUsStateController",
                                                    Modules::States::StateOptions::AddToStack, 0));
    }
    // Also used by tests before the dialog is opened: the window already exists then and is merely
    // hidden.
    RateUsWindow& Window() { return *windowController.Window(); }
    // The index counts from 0, so 4 is the fifth star, and `at` throws for an index outside the
    // list. Raising `onClick` directly bypasses hit testing, which lets tests press buttons of a
    // closed window too.
    void PressStar(int index) { Window().StarButtons().at(static_cast<std::size_t>(index))->onClick.Raise(); }
    void PressRate() { Window().RateButton()->onClick.Raise(); }
    void PressLater() { Window().LaterButton()->onClick.Raise(); }
    bool DialogIsOnTop() { return states.Stack(0).back() == &state; }

    // The sprites the stars show, one letter each: '*' chosen, '.' not.
    std::string Stars() {
        std::string shown;
        // Any sprite other than the active one gives a dot. With the fourth star chosen, four
        // images match and one does not, which gives "****.".
        for (Platform::UI::Image* image : Window().StarImages()) {
            shown += image->sprite() == Window().ActiveStarSprite() ? '*' : '.';
        }
        return shown;
    }

    // Members are built in declaration order and the later ones use the earlier: the window
    // settings call `templates`, the states manager takes pointers to `tasks` and `state`, and the
    // controller takes references to much of the rest. Keep the controller after everything it is
    // given.
    RateUsTemplates templates;
    Modules::UI::Windows::WindowsContainer& windowsContainer =
        scene().CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>();
    Modules::UI::Windows::WindowsSettings windowsSettings{
        std::vector<Platform::ObjectTemplate>{templates.RateUsWindow()}};
    Modules::UI::Windows::WindowsManager windowsManager{windowsContainer, windowsSettings};
    Platform::DI::SignalBus bus;
    Modules::Signals::SignalsManager signals{bus};
    Platform::RecordingLinks links;
    TasksState tasks;
    RateUs::Controllers::RateUsStateController state;
    Modules::States::StatesManager states{std::vector<Modules::States::IStatable*>{&tasks, &state}};
    RateUs::Controllers::RateUsWindowController windowController{windowsManager};
    Modules::Common::ScriptableLibrary library;
    Modules::Configurations::Managers::ConfigurationsManager configurations{library};
    std::shared_ptr<Common::Configs::LinksConfigurationSO> linksConfiguration;
    RateUs::Controllers::RateUsEventsController controller{states,           signals, state,
                                                           windowController, links,   configurations};
    Modules::Signals::SignalsManager::Token rateToken;
    int rates = 0;
};

TEST_F(RateUsDialogTest, TheShippedDialogHasFiveStarsEachItsOwnButtonAndStartsHidden) {
    EXPECT_FALSE(Window().IsOpened());
    ASSERT_EQ(Window().StarImages().size(), 5u);
    ASSERT_EQ(Window().StarButtons().size(), 5u);
    EXPECT_NE(Window().RateButton(), nullptr);
    EXPECT_NE(Window().LaterButton(), nullptr);
    // `Stars()` recognises a chosen star by its sprite alone, so two equal sprites would make
    // every star look chosen.
    EXPECT_NE(Window().ActiveStarSprite(), Window().InactiveStarSprite());
}

// `starsPressed` holds indexes from 0 in the order of pressing. `starsShown` has one letter per
// star and is compared only when at least one star was pressed.
struct RateCase {
    const char* name;
    std::vector<int> starsPressed;
    bool opensStorePage;
    const char* starsShown;
};

class RatingWith : public RateUsDialogTest, public ::testing::WithParamInterface<RateCase> {};

// Plays a whole rating through the buttons. The signal is expected once in every case, even with
// no star chosen, while the store page depends on the last star pressed.
TEST_P(RatingWith, FiresTheRateSignalClosesTheDialogAndOpensTheStorePageOnlyForTheFifthStar) {
    const RateCase& c = GetParam();
    OpenDialog();
    ASSERT_TRUE(Window().IsOpened());
    for (int star : c.starsPressed) {
        PressStar(star);
    }
    if (!c.starsPressed.empty()) {
        EXPECT_EQ(Stars(), c.starsShown) << "the pressed star and those before it show as chosen";
    }

    PressRate();

    EXPECT_EQ(rates, 1);
    // Comparing the whole list also catches a link opened twice.
    EXPECT_EQ(links.opened(),
              c.opensStorePage ? std::vector<std::string>{STORE_PAGE} : std::vector<std::string>{});
    EXPECT_FALSE(Window().IsOpened());
    EXPECT_EQ(states.Stack(0), std::vector<Modules::States::IStatable*>{&tasks});
    EXPECT_TRUE(tasks.isOpen) << "the tasks screen below stays open";
}

// The last press wins: {4, 1} first chooses five stars, then two, so the dialog shows "**..." and
// opens no page. The names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(RateUs, RatingWith,
                         ::testing::Values(RateCase{"FifthStar", {4}, true, "*****"},
                                           RateCase{"FourthStar", {3}, false, "****."},
                                           RateCase{"FifthThenSecond", {4, 1}, false, "**..."},
                                           RateCase{"NoStar", {}, false, ""}),
                         [](const auto& test) { return std::string(test.param.name); });

// With `hasConfiguration` false the library is emptied; with true the configuration stays but its
// URL is cleared. `problem` is text the error line must contain.
struct MissingLinkCase {
    const char* name;
    bool hasConfiguration;
    const char* problem;
};

class RatingFiveStarsWithout : public RateUsDialogTest,
                               public ::testing::WithParamInterface<MissingLinkCase> {};

TEST_P(RatingFiveStarsWithout, AStorePageLinkOpensNothingReportsOneErrorLineAndStillRates) {
    const MissingLinkCase& c = GetParam();
    // Both changes come after the controller was initialized, so the test passes only if the link
    // is looked up later than that.
    if (c.hasConfiguration) {
        linksConfiguration->STORE_PAGE_URL.clear();
    } else {
        library.variants.clear();
    }
    Testing::LogCapture log;
    OpenDialog();
    PressStar(4);
    PressRate();

    EXPECT_TRUE(links.opened().empty());
    // `ElementsAre` with one matcher demands exactly one line of level Error or above, so a second
    // report fails the test.
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr(c.problem)));
    EXPECT_EQ(rates, 1) << "the rating itself still counts";
    EXPECT_FALSE(Window().IsOpened());
}

INSTANTIATE_TEST_SUITE_P(RateUs, RatingFiveStarsWithout,
                         ::testing::Values(MissingLinkCase{"LinksConfiguration", false,
                                                           "no links configuration"},
                                           MissingLinkCase{"Link", true, "no STORE_PAGE_URL"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Five stars are chosen first because that is the choice for which Rate would open the store page.
// Later must still neither open it nor count a rating.
TEST_F(RateUsDialogTest, LaterOnlyClosesTheDialog) {
    OpenDialog();
    PressStar(4);
    PressLater();
    EXPECT_EQ(rates, 0);
    EXPECT_TRUE(links.opened().empty());
    EXPECT_FALSE(Window().IsOpened());
    EXPECT_EQ(states.Stack(0), std::vector<Modules::States::IStatable*>{&tasks});
}

// The choice survives closing with Later. One link and one signal at the end show that the single
// Rate press of the second opening used the five stars kept from the first.
TEST_F(RateUsDialogTest, AReopenedDialogShowsTheLastChoiceAndRateWithoutANewOneUsesIt) {
    OpenDialog();
    PressStar(4);
    PressLater();
    OpenDialog();
    EXPECT_EQ(Stars(), "*****");
    PressRate();
    EXPECT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(rates, 1);
}

// The presses raise the buttons' events directly, so nothing but the lack of a handler can stop
// them. The window's own star count stays 0 even after the fifth star's button was raised.
TEST_F(RateUsDialogTest, WhileClosedItsButtonsReachNoHandler) {
    PressStar(4);
    PressRate();
    PressLater();
    EXPECT_EQ(rates, 0);
    EXPECT_EQ(Window().Stars(), 0);
    EXPECT_EQ(states.Stack(0), std::vector<Modules::States::IStatable*>{&tasks});
}

// Uses real taps instead of raised events, since blocking by the backdrop shows only when the
// press is routed by position.
TEST_F(RateUsDialogTest, WhileOpenTheBackdropTakesEveryPressOutsideTheDialog) {
    // A button of the screen below, on a canvas drawn under the dialog's.
    Platform::UI::Canvas& below = MakeCanvas("Below", 0);
    auto& underneath = MakeWidget<Platform::UI::Button>("Underneath", below.gameObject(), {20, 20, 100, 60});
    int pressed = 0;
    const auto heard = underneath.onClick.Connect([&] { ++pressed; });
    events.Tap(scene(), {60, 50});
    // Proves that the tapped point hits the button. Without this check, an unchanged count after
    // opening the dialog could just mean that the tap missed.
    ASSERT_EQ(pressed, 1) << "reachable while the dialog is closed";

    OpenDialog();
    events.Tap(scene(), {60, 50});
    EXPECT_EQ(pressed, 1) << "the backdrop took the press";
    EXPECT_TRUE(Window().IsOpened());
}

TEST_F(RateUsDialogTest, StarListsOfDifferentLengthsAreRefused) {
    // One image against no buttons gives lengths 1 and 0. Instantiating the window must then throw
    // instead of leaving a star without its button.
    EXPECT_THROW(
        scene().Instantiate(templates.Read(
            R"({"name": "W", "components": [{"type": "RateUsWindow", "starImages": ["A"], "starButtons": []}],
                         "children": [{"name": "A", "components": [{"type": "Image"}]}]})")),
        Platform::ComponentDataError);
}

}  // namespace
