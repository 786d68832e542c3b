/*
 * Checks the HUD window made from the game's own template: its wiring, its place on the screen,
 * and which toggle changes reach its five events. The fixture makes the window through a windows
 * manager and subscribes a counter before the test body runs, so a test acts on toggles and then
 * compares counts. Toggles are driven in three ways: by a tap at a screen point, by a click on the
 * toggle object, or by setting the value in code. A second, parameterized fixture feeds broken
 * templates to the same manager and expects an error that names the fault.
 */
#include "game/features/hud/windows/HUDWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/features/hud/HUDTesting.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToggleGroup.h"

namespace {

using HUDTesting::ALL_TOGGLES;
using HUDTesting::HUDToggle;
using HUDTesting::HUDWindow;
using Modules::UI::Windows::WindowArguments;
using Modules::UI::Windows::WindowsManager;

// Counts each of the window's five events.
struct EventCounts {
    // Reading a missing key through operator[] inserts a zero, so asking for a toggle that raised
    // nothing gives 0 and leaves the total unchanged.
    std::map<HUDToggle, int> raised;

    // The handlers capture this, so the counter has to stay at one address while they are
    // connected; the fixture keeps it as a plain member.
    explicit EventCounts(HUDWindow& window) {
        connections.push_back(
            window.OnRouletteButtonClicked().Connect([this] { ++raised[HUDToggle::Roulette]; }));
        connections.push_back(window.OnStoreButtonClicked().Connect([this] { ++raised[HUDToggle::Store]; }));
        connections.push_back(
            window.OnMiningButtonClicked().Connect([this] { ++raised[HUDToggle::Mining]; }));
        connections.push_back(window.OnTasksButtonClicked().Connect([this] { ++raised[HUDToggle::Tasks]; }));
        connections.push_back(
            window.OnSettingsButtonClicked().Connect([this] { ++raised[HUDToggle::Settings]; }));
    }

    int Total() const {
        int total = 0;
        for (const auto& [toggle, count] : raised) {
            total += count;
        }
        return total;
    }
    // Declared after the map, so it is destroyed before the counts its handlers write to.
    std::vector<Platform::Connection> connections;
};

// Member order matters here: the manager needs the container and settings of the base class, the
// window comes from the manager, and the counter subscribes to the window.
class HUDWindowTest : public HUDTesting::HUDWindowsTest {
protected:
    WindowsManager manager{windowsContainer, windowsSettings};
    // The pointer is dereferenced at once, so this fixture relies on the settings listing a HUD
    // window.
    HUDWindow& window = *manager.GetWindow<HUDWindow>();
    // Subscribes after the window is made, so what happens during its making is not counted.
    EventCounts events{window};
    Platform::UI::EventSystem pointer;
};

TEST_F(HUDWindowTest, TheTemplateArrivesHiddenWithEveryControlWiredAndTheHomeToggleOn) {
    EXPECT_FALSE(window.IsOpened());
    ASSERT_NE(window.Canvas(), nullptr);
    EXPECT_FALSE(window.Canvas()->enabled());

    Platform::UI::ToggleGroup* group = window.ToggleOf(HUDToggle::Mining)->group();
    ASSERT_NE(group, nullptr);
    // With switching off disallowed, a tap on the toggle that is on leaves it on; a later test
    // relies on this.
    EXPECT_FALSE(group->allowSwitchOff());
    EXPECT_EQ(group->toggles().size(), 5u);
    // Five members in the group and five toggles that each point back to it together mean that the
    // group holds no stray toggle.
    for (const HUDToggle toggle : ALL_TOGGLES) {
        ASSERT_NE(window.ToggleOf(toggle), nullptr);
        EXPECT_EQ(window.ToggleOf(toggle)->group(), group);
    }
    EXPECT_EQ(TogglesOn(window), std::vector<HUDToggle>{HUDToggle::Mining});

    ASSERT_NE(window.HeaderLabel(), nullptr);
    ASSERT_NE(window.HeaderObject(), nullptr);
    EXPECT_EQ(window.HeaderLabel()->text(), "Home");
    EXPECT_TRUE(window.HeaderObject()->activeSelf());
    ASSERT_NE(window.AirdropButtonTransform(), nullptr);
    EXPECT_NE(window.AirdropButtonTransform()->gameObject().GetComponent<Platform::UI::Button>(), nullptr);
    EXPECT_EQ(events.Total(), 0);
}

// Opens the window first because toggles raise their events only while it is open, then taps
// screen points instead of toggle objects, so both layout and wiring are covered.
TEST_F(HUDWindowTest, EachToggleIsHitWhereItIsDrawnOnThePhoneScreen) {
    manager.Open(window, WindowArguments());
    Step();  // lays the canvas out

    const std::array<std::pair<HUDToggle, const char*>, 5> bar{{{HUDToggle::Roulette, "RouletteButton"},
                                                                {HUDToggle::Store, "StoreButton"},
                                                                {HUDToggle::Mining, "MiningButton"},
                                                                {HUDToggle::Tasks, "TasksButton"},
                                                                {HUDToggle::Settings, "SettingsButton"}}};
    // Starts below zero so that a first toggle lying exactly at x = 0 still counts as right of the
    // one before it.
    float lastX = -1.0f;
    for (const auto& [toggle, name] : bar) {
        auto* rect = window.ToggleOf(toggle)->gameObject().GetComponent<Platform::UI::RectTransform>();
        const Platform::Rect bounds = rect->worldBounds();
        EXPECT_EQ(window.ToggleOf(toggle)->gameObject().name(), name);
        EXPECT_GT(bounds.x, lastX) << name << " lies right of the toggle before it";
        EXPECT_GE(bounds.x, 0.0f);
        EXPECT_LE(bounds.xMax(), 540.0f);
        EXPECT_GE(bounds.y, 0.0f);
        // The y axis grows upwards: the bar has to end below 960 / 2 = 480, while the header
        // checked at the end has to start above 480.
        EXPECT_LT(bounds.yMax(), 960.0f / 2.0f) << name << " sits in the bar at the bottom";
        lastX = bounds.x;
        if (toggle == HUDToggle::Mining) {
            continue;  // on already: the group keeps it on
        }
        // Compares with the count before the tap, so an event raised earlier for the same toggle
        // would not distort the result.
        const auto before = events.raised[toggle];
        EXPECT_TRUE(pointer.Tap(scene(), {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
        EXPECT_EQ(events.raised[toggle], before + 1) << name;
    }
    const Platform::Rect header =
        window.HeaderObject()->GetComponent<Platform::UI::RectTransform>()->worldBounds();
    EXPECT_GT(header.y, 960.0f / 2.0f) << "the header sits at the top";
}

TEST_F(HUDWindowTest, OnlyAToggleTurnedOnWhileTheWindowIsOpenRaisesItsEvent) {
    // Closed: the toggles are not listened to.
    window.ToggleOf(HUDToggle::Store)->SetIsOn(true);
    // The store toggle is now on, and opening the window below does not report it afterwards: the
    // total is 1 after the roulette click, not 2.
    EXPECT_EQ(events.Total(), 0);

    manager.Open(window, WindowArguments());
    // The group turns the store toggle off as roulette goes on: only roulette is raised.
    ASSERT_TRUE(pointer.Click(*window.ToggleOf(HUDToggle::Roulette)));
    EXPECT_EQ(events.raised[HUDToggle::Roulette], 1);
    EXPECT_EQ(events.Total(), 1);
    EXPECT_EQ(TogglesOn(window), std::vector<HUDToggle>{HUDToggle::Roulette});

    // A tap on the toggle that is on changes nothing.
    pointer.Click(*window.ToggleOf(HUDToggle::Roulette));
    EXPECT_EQ(events.Total(), 1);

    // Turned off by hand, where the group allows it: nothing is raised.
    window.ToggleOf(HUDToggle::Roulette)->group()->SetAllowSwitchOff(true);
    // This changes a value while the window is open, yet the total stays at 1: listeners do run,
    // but only a change to on is passed on as an event.
    window.ToggleOf(HUDToggle::Roulette)->SetIsOn(false);
    EXPECT_EQ(events.Total(), 1);

    manager.Close(window);
    EXPECT_FALSE(pointer.Click(*window.ToggleOf(HUDToggle::Tasks))) << "a hidden window takes no tap";
    // Setting the value in code works on a hidden window too, so this shows that closing removed
    // the listener, beyond merely blocking taps.
    window.ToggleOf(HUDToggle::Tasks)->SetIsOn(true);
    EXPECT_EQ(events.Total(), 1);
}

// A listener left behind in each cycle would add up: after five cycles and one more opening a
// toggle would have six connections instead of one, and one click would raise its event six times.
TEST_F(HUDWindowTest, ClosingRemovesEveryListenerThatOpeningAdded) {
    for (int cycle = 0; cycle < 5; ++cycle) {
        manager.Open(window, WindowArguments());
        manager.Close(window);
    }
    manager.Open(window, WindowArguments());
    for (const HUDToggle toggle : ALL_TOGGLES) {
        EXPECT_EQ(window.ToggleOf(toggle)->onValueChanged.ConnectionCount(), 1u);
    }
    pointer.Click(*window.ToggleOf(HUDToggle::Settings));
    EXPECT_EQ(events.raised[HUDToggle::Settings], 1);
    EXPECT_EQ(events.Total(), 1);
}

// Mining is on from the start, so it comes third, where showing it is a real change. Store comes
// last because the checkmark check below reads the store toggle.
TEST_F(HUDWindowTest, ShowingAToggleOnTurnsTheOthersOffSilently) {
    manager.Open(window, WindowArguments());
    for (const HUDToggle toggle :
         {HUDToggle::Tasks, HUDToggle::Settings, HUDToggle::Mining, HUDToggle::Store}) {
        window.ShowToggleOn(toggle);
        EXPECT_EQ(TogglesOn(window), std::vector<HUDToggle>{toggle});
    }
    EXPECT_EQ(events.Total(), 0);
    // Its checkmark follows it.
    const auto* checkmark = window.ToggleOf(HUDToggle::Store)
                                ->gameObject()
                                .transform()
                                .GetChild(0)
                                .gameObject()
                                .GetComponent<Platform::UI::Image>();
    // The checkmark is looked up by position, so it has to remain the first child of the toggle's
    // object in the template.
    ASSERT_NE(checkmark, nullptr);
    EXPECT_TRUE(checkmark->enabled());
}

// The window stays closed throughout: header calls do not depend on opening. No text (nullopt)
// leaves an empty label instead of the previous text.
TEST_F(HUDWindowTest, TheHeaderTakesItsTextAndIsShownOrHiddenAsAWhole) {
    window.SetHeaderText("Roulette");
    EXPECT_EQ(window.HeaderLabel()->text(), "Roulette");
    window.SetHeaderText(std::nullopt);
    EXPECT_EQ(window.HeaderLabel()->text(), "");
    window.EnableHeader(false);
    EXPECT_FALSE(window.HeaderObject()->activeSelf());
    // The label's object lies below the header object, so switching the header off makes it
    // inactive in the hierarchy without touching the label itself.
    EXPECT_FALSE(window.HeaderLabel()->gameObject().activeInHierarchy());
    window.EnableHeader(true);
    EXPECT_TRUE(window.HeaderLabel()->gameObject().activeInHierarchy());
}

// The component is added directly, with no template data, so its control references are unset.
// Each call has to pass over the absent control, and opening and closing still work.
TEST_F(HUDWindowTest, AWindowMissingItsControlsIgnoresWhatItLacks) {
    auto& bare = scene().CreateObject("Bare").AddComponent<HUDWindow>();
    manager.Open(bare, WindowArguments());
    bare.SetHeaderText("Store");
    bare.EnableHeader(false);
    bare.ShowToggleOn(HUDToggle::Store);
    EXPECT_EQ(bare.AirdropButtonTransform(), nullptr);
    manager.Close(bare);
    EXPECT_FALSE(bare.IsOpened());
}

}  // namespace

namespace {

// HUD window entries that do not describe a window: each is refused, naming its
// field (and the path where one is at fault), when the window is first made.
class BrokenHUDTemplateTest : public Support::UITest,
                              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    HUDTesting::HUDTemplates templates;
    Modules::UI::Windows::WindowsContainer& container =
        scene().CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>();
};

TEST_P(BrokenHUDTemplateTest, IsRefusedWithTheFieldWhenTheWindowIsMade) {
    const auto& [json, field] = GetParam();
    Modules::UI::Windows::WindowsSettings settings{
        std::vector<Platform::ObjectTemplate>{templates.Read(json)}};
    // Reading the template and building the manager stay outside the try block: an error there
    // would fail the test, since the refusal is expected from GetWindow.
    WindowsManager manager{container, settings};
    try {
        manager.GetWindow<HUDWindow>();
        // Without this line a template that was accepted would slip through, because the check on
        // the message runs only in the handler.
        ADD_FAILURE() << "made a window from " << json;
    } catch (const Platform::ComponentDataError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(field));
    }
    // Runs a frame before the lookup. Each entry names its root object HUD, so finding that name
    // would mean a half-made window stayed in the scene.
    Step();
    EXPECT_EQ(scene().Find("HUD"), nullptr);
}

// Where a path leads nowhere, the expected text is the path in quotes, as in "Bar/Nowhere". In the
// other cases it is the field: a child without the needed component, a number where text belongs,
// or a field that is refused itself.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenHUDTemplateTest,
    ::testing::Values(
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "miningButton": "Bar/Nowhere"}]})",
                  "\"Bar/Nowhere\""},
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "storeButton": "Plain"}],
                      "children": [{"name": "Plain"}]})",
                  "storeButton"},
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "homeButton": "Switch"}],
                      "children": [{"name": "Switch", "components": [{"type": "Toggle"}]}]})",
                  "homeButton"},
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "headerText": 3}]})", "headerText"},
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "headerObject": "Nowhere"}]})",
                  "\"Nowhere\""},
        std::pair{R"({"name": "HUD", "components": [{"type": "HUDWindow", "homeToggle": "Home"}]})",
                  "homeToggle"}));

}  // namespace
