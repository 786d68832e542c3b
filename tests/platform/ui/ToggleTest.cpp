/*
 * Drives toggles, alone and in groups, through simulated clicks and direct setters, then checks
 * the state they end in and the change events they raise. Most tests build toggles whose handler
 * appends "<name> on" or "<name> off" to one shared log, so a single comparison covers which
 * events fired, in what order, and that nothing else fired. The toggles sit under a canvas made
 * afresh before each test, and the group tests put the group component on that same canvas object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Toggle;
using Platform::UI::ToggleGroup;

class ToggleTest : public Support::UITest {
protected:
    // The handler runs long after this call returns, so it captures name by value, and its
    // connection is stored in the fixture. Each rectangle is 50 wide, so toggles at x 0 and 100 do
    // not overlap.
    Toggle& RecordingToggle(const std::string& name, float x) {
        auto& toggle = MakeWidget<Toggle>(name, canvas->gameObject(), {x, 0, 50, 50});
        connections.push_back(toggle.onValueChanged.Connect(
            [this, name](bool isOn) { log.push_back(name + (isOn ? " on" : " off")); }));
        return toggle;
    }

    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
    }

    Platform::UI::Canvas* canvas = nullptr;
    std::vector<std::string> log;
    std::vector<Platform::Connection> connections;
};

TEST_F(ToggleTest, AClickFlipsTheToggleAndRaisesTheNewState) {
    auto& toggle = RecordingToggle("sound", 0);
    events.Click(toggle);
    events.Click(toggle);
    EXPECT_EQ(log, (std::vector<std::string>{"sound on", "sound off"}));
}

TEST_F(ToggleTest, SettingTheSameStateOrSettingSilentlyRaisesNothing) {
    auto& toggle = RecordingToggle("music", 0);
    toggle.SetIsOn(false);
    // Turned on silently, the toggle is already on when SetIsOn(true) follows, so that call is no
    // change either and the log stays empty.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, TheCheckmarkShowsExactlyWhileTheToggleIsOn) {
    auto& toggle = RecordingToggle("t", 0);
    auto& checkmark = MakeWidget<Platform::UI::Image>("check", toggle.gameObject(), {0, 0, 10, 10});
    toggle.SetCheckmark(&checkmark);
    EXPECT_FALSE(checkmark.enabled());
    events.Click(toggle);
    EXPECT_TRUE(checkmark.enabled());
}

TEST_F(ToggleTest, InAGroupTurningOneOnTurnsTheOthersOffFirst) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto& home = RecordingToggle("home", 0);
    auto& store = RecordingToggle("store", 100);
    home.SetGroup(&group);
    store.SetGroup(&group);
    // Set silently so that the log holds only what the click below causes.
    home.SetIsOnWithoutNotify(true);

    events.Click(store);
    EXPECT_EQ(log, (std::vector<std::string>{"home off", "store on"}));
    EXPECT_FALSE(home.isOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&store}));
}

TEST_F(ToggleTest, AGroupWithoutSwitchOffKeepsItsLastToggleOn) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto& home = RecordingToggle("home", 0);
    home.SetGroup(&group);
    home.SetIsOn(true);
    // Drops the "home on" entry, so an empty log later proves that the refused switches raised
    // nothing.
    log.clear();

    events.Click(home);
    home.SetIsOn(false);
    EXPECT_TRUE(home.isOn());
    EXPECT_TRUE(log.empty());

    group.SetAllowSwitchOff(true);
    events.Click(home);
    EXPECT_FALSE(home.isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"home off"}));
}

TEST_F(ToggleTest, SetAllTogglesOffTurnsEvenTheLastOneOff) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto& home = RecordingToggle("home", 0);
    home.SetGroup(&group);
    home.SetIsOn(true);
    // The group is left at its default, under which SetIsOn(false) on the last active toggle is
    // refused; this call has to get past that rule.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleTest, JoiningAGroupWhileOnTurnsTheOthersOffSilently) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto& a = RecordingToggle("a", 0);
    auto& b = RecordingToggle("b", 100);
    a.SetIsOnWithoutNotify(true);
    b.SetIsOnWithoutNotify(true);
    a.SetGroup(&group);
    // Both toggles are on at this point. The one that joins last stays on and the earlier member
    // gives way, without an event.
    b.SetGroup(&group);
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, AHandlerThatRebuildsTheGroupsListenersDoesNotDisturbTheSwitch) {
    // A navigation bar closes (removing every listener) and opens again
    // (adding them back) from inside a toggle's change.
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles{&MakeWidget<Toggle>("home", canvas->gameObject(), {0, 0, 50, 50}),
                                 &MakeWidget<Toggle>("store", canvas->gameObject(), {100, 0, 50, 50}),
                                 &MakeWidget<Toggle>("tasks", canvas->gameObject(), {200, 0, 50, 50})};
    std::vector<std::string> opened;
    // A named std::function lets the handler call attach again from inside itself, which a plain
    // lambda variable could not do by capture.
    std::function<void()> attach;
    attach = [&] {
        for (Toggle* toggle : toggles) {
            // toggle is captured by value because the loop variable changes, while everything else
            // is shared by reference.
            connections.push_back(toggle->onValueChanged.Connect([&, toggle](bool isOn) {
                // A click on "store" first reports "home" going off, which is ignored here; only
                // the report of "store" coming on rebuilds the listeners.
                if (!isOn) {
                    return;
                }
                opened.push_back(toggle->gameObject().name());
                for (Toggle* each : toggles) {
                    // This also disconnects the handler that is running at this moment, so the
                    // event has to survive losing its current listener.
                    each->onValueChanged.DisconnectAll();
                }
                attach();
            }));
        }
    };
    for (Toggle* toggle : toggles) {
        toggle->SetGroup(&group);
    }
    toggles[0]->SetIsOnWithoutNotify(true);
    attach();

    events.ClickByName(scene(), "store");
    events.ClickByName(scene(), "tasks");
    events.ClickByName(scene(), "tasks");  // already on: nothing
    events.ClickByName(scene(), "home");
    EXPECT_EQ(opened, (std::vector<std::string>{"store", "tasks", "home"}));
    for (Toggle* toggle : toggles) {
        // Two connections would mean that an old listener survived a rebuild, and none that the
        // new one was lost.
        EXPECT_EQ(toggle->onValueChanged.ConnectionCount(), 1u);
    }
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto& a = RecordingToggle("a", 0);
    auto& b = RecordingToggle("b", 100);
    a.SetGroup(&group);
    b.SetGroup(&group);
    scene().Destroy(a.gameObject());
    Step();
    // The group is read after one engine step, so the test does not promise that the toggle is
    // gone as soon as Destroy returns.
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&b}));
    b.SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b on"}));
}

}  // namespace
