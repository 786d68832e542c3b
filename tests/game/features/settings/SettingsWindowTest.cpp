// The custom switch and the settings window read from its template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/windows/WindowArguments.h"
#include "game/features/settings/SettingsWorld.h"
#include "game/features/settings/view/CustomToggle.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "support/UIFixture.h"

namespace {

using Settings::View::CustomToggle;
using Settings::Windows::SettingsWindow;

// Tests the custom switch alone and then the settings window made from its shipped template. The
// switch can change by a click, by SetIsOn or by the silent set: all three update the checkmark,
// but the silent set tells no listener. For the window, Heard records what its events raise while
// WorkEveryControl drives each control, which shows that events pass only between Open and Close.
// The last test covers templates that must be refused.
class CustomToggleTest : public Support::UITest {
protected:
    bool Click(Platform::GameObject& object) { return events.ClickByName(scene(), object.name()); }

    // The body runs after the members below are initialised, so the switch already exists when its
    // checkmark is made as its child.
    CustomToggleTest() {
        Platform::GameObject& checkmarkObject = MakeRect("Checkmark", toggle.gameObject(), {0, 0, 10, 10});
        toggle.SetCheckmark(checkmarkObject);
        checkmark = &checkmarkObject;
    }

    // Must stay declared before the switch, whose initialiser uses this canvas's object as parent.
    Platform::UI::Canvas& canvas = MakeCanvas();
    CustomToggle& toggle = MakeWidget<CustomToggle>("Switch", canvas.gameObject(), {100, 100, 120, 60});
    Platform::GameObject* checkmark = nullptr;
};

// The checkmark object is handed over by the fixture, so the switch has to bring it in line with
// its own off value.
TEST_F(CustomToggleTest, StartsOffWithItsCheckmarkHidden) {
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(checkmark->activeSelf());
}

TEST_F(CustomToggleTest, AClickNobodyListensToStillFlipsItsValueAndItsCheckmark) {
    ASSERT_TRUE(Click(toggle.gameObject()));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark->activeSelf());

    Click(toggle.gameObject());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(checkmark->activeSelf());
}

TEST_F(CustomToggleTest, AClickTellsTheNewValueAndThenShowsIt) {
    std::vector<std::pair<bool, bool>> heard;  // value told, checkmark shown while telling
    const auto connection = toggle.OnValueChanged().Connect(
        [&](bool isOn) { heard.emplace_back(isOn, checkmark->activeSelf()); });
    Click(toggle.gameObject());
    // The listener hears true while the checkmark is still hidden, and the mark appears only after
    // the listener has returned. A listener should therefore use the value it is given and not
    // read the checkmark.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(checkmark->activeSelf());
}

TEST_F(CustomToggleTest, TheSetterShowsTheValueOnTheCheckmarkAndTellsIt) {
    std::vector<bool> heard;
    const auto connection = toggle.OnValueChanged().Connect([&](bool isOn) { heard.push_back(isOn); });
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark->activeSelf());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(CustomToggleTest, TheSilentSetShowsTheValueAndTellsNothing) {
    int heard = 0;
    // Counts calls instead of recording values, since for both silent sets the only right answer
    // is zero.
    const auto connection = toggle.OnValueChanged().Connect([&](bool) { ++heard; });
    toggle.SetIsOnWithoutNotification(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark->activeSelf());
    toggle.SetIsOnWithoutNotification(false);
    EXPECT_FALSE(checkmark->activeSelf());
    EXPECT_EQ(heard, 0);
}

TEST_F(CustomToggleTest, UnderAHiddenCanvasAClickChangesNothing) {
    canvas.SetEnabled(false);
    Click(toggle.gameObject());
    // Calls the handler directly, past the hit test of the event system, so the switch itself must
    // refuse while its canvas is disabled.
    toggle.OnPointerClick({});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(checkmark->activeSelf());
}

class SettingsWindowTest : public Support::UITest {
protected:
    // The scene holds the window's object and the caller gets a plain reference, valid only while
    // that object lives.
    SettingsWindow& MakeWindow() {
        Platform::GameObject& object = scene().Instantiate(templates.SettingsWindow());
        return *object.GetComponent<SettingsWindow>();
    }

    SettingsTesting::SettingsTemplates templates;
};

TEST_F(SettingsWindowTest, TheShippedTemplateLinksEveryControlAndStartsHidden) {
    SettingsWindow& window = MakeWindow();
    EXPECT_FALSE(window.IsOpened());
    EXPECT_NE(window.SoundsToggle(), nullptr);
    EXPECT_NE(window.MusicToggle(), nullptr);
    EXPECT_NE(window.VibrationsToggle(), nullptr);
    EXPECT_NE(window.PrivacyPolicyButton(), nullptr);
    EXPECT_NE(window.BackButton(), nullptr);
    ASSERT_NE(window.LanguagesDropdown(), nullptr);
    // Tests that add one option and then choose index 1 depend on the template shipping at least
    // one.
    EXPECT_FALSE(window.LanguagesDropdown()->options().empty());
    for (CustomToggle* toggle : {window.SoundsToggle(), window.MusicToggle(), window.VibrationsToggle()}) {
        ASSERT_NE(toggle->Checkmark(), nullptr);
        // The checkmark has to be a separate object: the switch hides it by deactivating it, and
        // if it were the switch's own object, turning off would make the whole switch vanish.
        EXPECT_NE(toggle->Checkmark(), &toggle->gameObject());
    }
}

// What each control raises, recorded as one line per event.
struct Heard {
    // The listeners capture this object's address, so a Heard must stay where it was made and not
    // be copied or moved while they are connected.
    explicit Heard(SettingsWindow& window) {
        connections.push_back(window.OnSoundToggleChanged().Connect(
            [this](bool v) { lines.push_back(std::string("sound ") + (v ? "on" : "off")); }));
        connections.push_back(window.OnMusicToggleChanged().Connect(
            [this](bool v) { lines.push_back(std::string("music ") + (v ? "on" : "off")); }));
        connections.push_back(window.OnVibrationsToggleChanged().Connect(
            [this](bool v) { lines.push_back(std::string("vibrations ") + (v ? "on" : "off")); }));
        connections.push_back(
            window.OnPrivacyPolicyButtonClicked().Connect([this] { lines.push_back("privacy"); }));
        connections.push_back(window.OnBackButtonClicked().Connect([this] { lines.push_back("back"); }));
        connections.push_back(window.OnLanguageDropdownChanged().Connect(
            [this](int index) { lines.push_back("language " + std::to_string(index)); }));
    }
    std::vector<std::string> lines;
    // Declared after the lines the listeners write to, so the connections are destroyed first.
    std::vector<Platform::Connection> connections;
};

// Works on the controls directly, with no pointer input, so it can also drive a window that is
// closed. The order of the calls is the order of lines the open window is expected to produce.
void WorkEveryControl(SettingsWindow& window) {
    window.SoundsToggle()->SetIsOn(true);
    window.MusicToggle()->SetIsOn(true);
    window.VibrationsToggle()->SetIsOn(true);
    window.PrivacyPolicyButton()->onClick.Raise();
    window.BackButton()->onClick.Raise();
    // Each call adds another option, so index 1 exists however often this runs.
    window.LanguagesDropdown()->AddOptions(std::vector<std::string>{"Second"});
    window.LanguagesDropdown()->SetValue(1);
}

TEST_F(SettingsWindowTest, EveryControlIncludingBackAndTheDropdownIsHeardOnlyWhileTheWindowIsOpen) {
    SettingsWindow& window = MakeWindow();
    Heard heard(window);

    // This pass still changes the controls themselves: the switches end up on and the dropdown at
    // 1, though the window raises nothing.
    WorkEveryControl(window);
    EXPECT_TRUE(heard.lines.empty()) << "closed: nothing reaches the window's events";

    window.Open(Modules::UI::Windows::WindowArguments());
    // The closed pass left the dropdown at 1. Putting it back to 0 silently makes SetValue(1) a
    // real change again, without adding a line of its own.
    window.LanguagesDropdown()->SetValueWithoutNotify(0);
    WorkEveryControl(window);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"sound on", "music on", "vibrations on", "privacy",
                                                     "back", "language 1"}));

    heard.lines.clear();
    window.Close();
    // Without this reset the dropdown would already be at 1, and its silence could come from an
    // unchanged value and not from the closed window.
    window.LanguagesDropdown()->SetValueWithoutNotify(0);
    WorkEveryControl(window);
    EXPECT_TRUE(heard.lines.empty()) << "closed again";
}

TEST_F(SettingsWindowTest, OpeningTwiceAndClosingOnceStillForwardsEachChangeOnce) {
    SettingsWindow& window = MakeWindow();
    Heard heard(window);
    window.Open(Modules::UI::Windows::WindowArguments());
    window.Close();
    // If Close left the listeners of the first opening connected, this second Open would double
    // them and "music off" would be heard twice.
    window.Open(Modules::UI::Windows::WindowArguments());
    window.MusicToggle()->SetIsOn(false);
    EXPECT_EQ(heard.lines, std::vector<std::string>{"music off"});
}

TEST_F(SettingsWindowTest, AMisspeltFieldOrAPathToTheWrongControlIsRefused) {
    // Reading the template and instantiating it are both inside the check, so either step may be
    // the one that throws.
    EXPECT_THROW(scene().Instantiate(templates.Read(
                     R"({"name": "W", "components": [{"type": "SettingsWindow", "musicTogle": "X"}]})")),
                 Platform::ComponentDataError);
    // Here the field name is right and the path leads to an existing child, but that child carries
    // a Button and not a CustomToggle.
    EXPECT_THROW(scene().Instantiate(templates.Read(
                     R"({"name": "W", "components": [{"type": "SettingsWindow", "musicToggle": "B"}],
                         "children": [{"name": "B", "components": [{"type": "Button"}]}]})")),
                 Platform::ComponentDataError);
}

}  // namespace
