// The settings screen: its switches over the audio and the saved record, the
// privacy link, back, and what the start-up step does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/features/settings/SettingsWorld.h"
#include "game/features/settings/data/SettingsData.h"
#include "game/features/settings/view/CustomToggle.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"

namespace {

using Settings::Data::SettingsData;
using Settings::View::CustomToggle;
using SettingsTesting::SettingsWorld;

// Runs the settings screen end to end: simulated clicks go in, and the results are read from the
// audio sources, the saved record, the opened links, the log and the state stack. Each test builds
// a SettingsWorld, calls Start and, where it needs the window, OpenSettings. The window passes its
// controls' events on only while it is open, so a click counts only after that.
class SettingsScreenTest : public Support::UITest {
protected:
    // A press and a release on `object`, as the player's (the first shown object of its name).
    bool Click(Platform::GameObject& object) { return events.ClickByName(scene(), object.name()); }

    // Held by the fixture and not by the world, so two worlds made one after the other in a test
    // share one store, like two runs of the program.
    Platform::MemoryPreferences preferences;
};

TEST_F(SettingsScreenTest, AtFirstStartEverySwitchIsOnBothAudioSwitchesAreEnabledAndNothingIsSaved) {
    SettingsWorld world(scene(), preferences);
    // Start-up puts the loaded values on the switches without raising their change events, so the
    // handlers that would save are not run.
    world.Start();

    EXPECT_TRUE(world.audioManager.SoundEnabled());
    EXPECT_FALSE(world.Melody().mute());
    EXPECT_FALSE(world.Sounds().mute());
    for (CustomToggle* toggle :
         {world.Window().SoundsToggle(), world.Window().MusicToggle(), world.Window().VibrationsToggle()}) {
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_TRUE(toggle->Checkmark()->activeSelf());
    }
    EXPECT_FALSE(world.HasStored()) << "the silent set at start saves nothing";
}

// One row of the switch tests: how to find the switch in a window, which field of the record it
// writes, and which audio source it mutes.
struct SwitchCase {
    const char* name;
    std::function<CustomToggle*(Settings::Windows::SettingsWindow&)> toggle;
    // A pointer to member lets one test body read and write whichever field the row names, as in
    // `world.Stored().*c.field`.
    bool SettingsData::*field;
    // Whether the melody source (true) or the sound source (false) follows it; none for vibrations.
    int audio;  // 0 none, 1 melody, 2 sounds
};

class EachSwitch : public SettingsScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

// The first world clicks the switch off and checks the save; the second is only started, so what
// it shows can come from nowhere but the shared store.
TEST_P(EachSwitch, IsSavedAtOnceAndAppliedAndShownAtTheNextStart) {
    const SwitchCase& c = GetParam();
    {
        SettingsWorld world(scene(), preferences);
        world.Start();
        world.OpenSettings();
        Click(c.toggle(world.Window())->gameObject());

        EXPECT_FALSE(world.Stored().*c.field) << "saved at once";
        // Starts from the defaults, all on, and turns off the one field under test. Comparing
        // whole records then also catches a click that changed a neighbouring switch.
        SettingsData others;
        others.*c.field = false;
        EXPECT_EQ(world.Stored(), others) << "only that switch changed";
        if (c.audio == 1) {
            EXPECT_TRUE(world.Melody().mute());
        } else if (c.audio == 2) {
            EXPECT_FALSE(world.audioManager.SoundEnabled());
            EXPECT_TRUE(world.Sounds().mute());
        }
        // The saved record was checked above, before this call, so the save cannot be owed to
        // disposing.
        world.data.Dispose();
    }
    SettingsWorld next(scene(), preferences);
    next.Start();
    CustomToggle* toggle = c.toggle(next.Window());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->Checkmark()->activeSelf());
    // The row's number decides all three checks: for Music (1) only the melody is muted, for
    // Sounds (2) the sound source is muted and sound is disabled, and for Vibrations (0) both
    // sources play on.
    EXPECT_EQ(next.Melody().mute(), c.audio == 1);
    EXPECT_EQ(next.Sounds().mute(), c.audio == 2);
    EXPECT_EQ(next.audioManager.SoundEnabled(), c.audio != 2);
}

INSTANTIATE_TEST_SUITE_P(Settings, EachSwitch,
                         ::testing::Values(SwitchCase{"Music", [](auto& w) { return w.MusicToggle(); },
                                                      &SettingsData::isMusicEnabled, 1},
                                           SwitchCase{"Sounds", [](auto& w) { return w.SoundsToggle(); },
                                                      &SettingsData::isSoundsEnabled, 2},
                                           SwitchCase{"Vibrations",
                                                      [](auto& w) { return w.VibrationsToggle(); },
                                                      &SettingsData::isVibrationsEnabled, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsScreenTest, TheStoredLanguageIsWrittenBackUnchangedAndAChoiceChangesNothing) {
    SettingsData stored;
    stored.systemLanguage = 10;
    stored.isMusicEnabled = false;
    SettingsWorld world(scene(), preferences);
    // Written before Start, so the start-up step finds it as a record left by an earlier run. Its
    // language 10 and music off differ from the defaults, which makes an accidental reset visible.
    world.dataManager.Save("settings_data_save_key", stored);
    world.Start();
    world.OpenSettings();

    int chosen = -1;
    const auto heard = world.Window().OnLanguageDropdownChanged().Connect([&](int index) { chosen = index; });
    // Index 1 must exist before it can be selected, and the template is only known to ship at
    // least one option.
    world.Window().LanguagesDropdown()->AddOptions(std::vector<std::string>{"Other"});
    world.Window().LanguagesDropdown()->Select(1);
    EXPECT_EQ(chosen, 1) << "the window raises the choice";
    EXPECT_EQ(world.Stored(), stored) << "the choice changes nothing";

    // Changing another switch saves the whole record again. The language and the music switch must
    // come through with their stored values and not the defaults.
    Click(world.Window().SoundsToggle()->gameObject());
    EXPECT_EQ(world.Stored().systemLanguage, 10);
    EXPECT_FALSE(world.Stored().isMusicEnabled);
}

TEST_F(SettingsScreenTest, BackReturnsToTheScreenBelowAndHidesTheWindow) {
    SettingsWorld world(scene(), preferences);
    world.Start();
    world.OpenSettings();
    ASSERT_TRUE(world.Window().IsOpened());
    // Opening the settings closed the home state but left it on the stack, which is what lets back
    // return to it.
    ASSERT_FALSE(world.home.isOpen);

    Click(world.Window().BackButton()->gameObject());

    EXPECT_FALSE(world.Window().IsOpened());
    EXPECT_TRUE(world.home.isOpen);
    // The settings state must be gone from stack 0, not merely closed on top of the home state.
    EXPECT_EQ(world.states->Stack(0), std::vector<Modules::States::IStatable*>{&world.home});
}

TEST_F(SettingsScreenTest, ChangesWhileTheWindowIsClosedReachNoHandler) {
    SettingsWorld world(scene(), preferences);
    world.Start();
    world.OpenSettings();
    Click(world.Window().BackButton()->gameObject());
    ASSERT_FALSE(world.Window().IsOpened());

    // These calls act on the controls themselves and bypass pointer input, so only the closed
    // window's refusal to forward can keep the events from the handlers.
    world.Window().MusicToggle()->SetIsOn(false);
    world.Window().SoundsToggle()->SetIsOn(false);
    world.Window().PrivacyPolicyButton()->onClick.Raise();
    world.Window().BackButton()->onClick.Raise();

    EXPECT_FALSE(world.Melody().mute());
    EXPECT_TRUE(world.audioManager.SoundEnabled());
    EXPECT_FALSE(world.HasStored());
    EXPECT_TRUE(world.links.opened().empty());
    EXPECT_TRUE(world.home.isOpen);
    // One opening comes from Start and one from the back click above, which makes 2; the raise on
    // the closed window must not add a third.
    EXPECT_EQ(world.home.opens, 2) << "back did not run again";
}

TEST_F(SettingsScreenTest, ThePrivacyButtonOpensExactlyTheConfiguredLink) {
    SettingsWorld world(scene(), preferences, "https://zindara.example.com/privacy-policy");
    world.Start();
    world.OpenSettings();
    // Capturing begins after the window is open, so the log holds only what the click causes.
    Testing::LogCapture log;

    Click(world.Window().PrivacyPolicyButton()->gameObject());

    EXPECT_THAT(world.links.opened(), ::testing::ElementsAre("https://zindara.example.com/privacy-policy"));
    EXPECT_TRUE(log.Messages().empty());
}

// One way for the privacy link to be unusable. The reporter is matched at the start of the log
// line and the error anywhere in it, so the rest of the wording is free to change.
struct MissingLinkCase {
    const char* name;
    bool withConfig;
    const char* url;
    // The one error line: who reports it, and what it says.
    const char* reporter;
    const char* error;
};

class WithoutAPrivacyLink : public SettingsScreenTest,
                            public ::testing::WithParamInterface<MissingLinkCase> {};

TEST_P(WithoutAPrivacyLink, ThePrivacyButtonOpensNothingAndReportsOneErrorLine) {
    const MissingLinkCase& c = GetParam();
    SettingsWorld world(scene(), preferences, c.url);
    if (!c.withConfig) {
        // Removes the only configuration the world put in the library. It has to happen before
        // Start, which makes the controllers and runs their start-up steps.
        world.library.variants.clear();
    }
    world.Start();
    world.OpenSettings();
    Testing::LogCapture log;

    Click(world.Window().PrivacyPolicyButton()->gameObject());

    EXPECT_TRUE(world.links.opened().empty());
    // Stops the test here if the count is wrong, because the next lines index the first message.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].first, Platform::LogLevel::Error);
    EXPECT_THAT(log.Messages()[0].second, ::testing::StartsWith(c.reporter));
    EXPECT_THAT(log.Messages()[0].second, ::testing::HasSubstr(c.error));
    // A link that cannot be opened must leave the player on the settings screen.
    EXPECT_TRUE(world.Window().IsOpened());
}

INSTANTIATE_TEST_SUITE_P(Settings, WithoutAPrivacyLink,
                         ::testing::Values(MissingLinkCase{"NoConfiguration", false, "https://x.example.com",
                                                           "Settings: ", "no settings configuration"},
                                           MissingLinkCase{"EmptyLink", true, "",
                                                           "Settings: ", "names no privacy-policy link"},
                                           // The link opener refuses what is not an http(s) link with a host.
                                           MissingLinkCase{"NotAWebLink", true, "file:///etc/passwd",
                                                           "Links: ", "file:///etc/passwd"},
                                           MissingLinkCase{"NoHost", true, "https://", "Links: ", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
