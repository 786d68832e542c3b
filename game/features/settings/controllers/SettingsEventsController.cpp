/*
 * Connects the settings window, the settings state, the audio manager and the saved record.
 * Initialize subscribes to the state and window events, Execute pushes the record out to audio and
 * the toggles, and Dispose drops the subscriptions. A toggle change then travels the other way:
 * the handler updates the record and saves it at once, with music and sound also applied to audio.
 * Opening and closing follow the state's events, while the back button only asks the states
 * manager to go back.
 */
#include "game/features/settings/controllers/SettingsEventsController.h"

#include "framework/services/audio/AudioManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/features/settings/controllers/SettingsConfigController.h"
#include "game/features/settings/controllers/SettingsDataController.h"
#include "game/features/settings/controllers/SettingsStateController.h"
#include "game/features/settings/controllers/SettingsWindowController.h"
#include "game/features/settings/windows/SettingsWindow.h"
#include "platform/engine/Log.h"
#include "platform/links/ExternalLinks.h"

namespace Settings::Controllers {

SettingsEventsController::SettingsEventsController(SettingsStateController& settingsStateController,
                                                   SettingsWindowController& settingsWindowController,
                                                   SettingsDataController& settingsDataController,
                                                   SettingsConfigController& settingsConfigController,
                                                   Modules::Audio::AudioManager& audioManager,
                                                   Modules::States::StatesManager& statesManager,
                                                   Platform::ExternalLinks& links)
    : settingsStateController_(settingsStateController),
      settingsWindowController_(settingsWindowController),
      settingsDataController_(settingsDataController),
      settingsConfigController_(settingsConfigController),
      audioManager_(audioManager),
      statesManager_(statesManager),
      links_(links) {}

// The lambdas capture this controller, so their connections are kept in subscriptions_ for Dispose
// to drop. Calling this twice without Dispose between would add a second set, and one event would
// then run its handler twice.
void SettingsEventsController::Initialize() {
    subscriptions_.push_back(
        settingsStateController_.OnOpened().Connect([this] { SettingsStateController_OnOpened(); }));
    subscriptions_.push_back(
        settingsStateController_.OnClosed().Connect([this] { SettingsStateController_OnClosed(); }));
    Windows::SettingsWindow* window = settingsWindowController_.Window();
    // The state subscriptions above are already in place, so without a window only the window
    // events go unheard. They are not connected later, so the window has to exist before this
    // runs.
    if (window == nullptr) {
        return;
    }
    subscriptions_.push_back(
        window->OnMusicToggleChanged().Connect([this](bool isOn) { Window_OnMusicToggleChanged(isOn); }));
    subscriptions_.push_back(
        window->OnSoundToggleChanged().Connect([this](bool isOn) { Window_OnSoundToggleChanged(isOn); }));
    subscriptions_.push_back(window->OnVibrationsToggleChanged().Connect(
        [this](bool isOn) { Window_OnVibrationsToggleChanged(isOn); }));
    subscriptions_.push_back(window->OnLanguageDropdownChanged().Connect(
        [this](int index) { Window_OnLanguageDropdownChanged(index); }));
    subscriptions_.push_back(
        window->OnPrivacyPolicyButtonClicked().Connect([this] { Window_OnPrivacyPolicyButtonClicked(); }));
    subscriptions_.push_back(window->OnBackButtonClicked().Connect([this] { Window_OnBackButtonClicked(); }));
}

void SettingsEventsController::Dispose() {
    subscriptions_.clear();
}

// Needs the record to be loaded first: until then it holds the defaults, and audio would be
// switched on whatever the player had saved.
void SettingsEventsController::Execute() {
    const Data::SettingsData& data = settingsDataController_.Data();
    audioManager_.EnableMusic(data.isMusicEnabled);
    audioManager_.EnableSounds(data.isSoundsEnabled);
    // Audio is set above regardless of the window; only the toggles need one.
    if (Windows::SettingsWindow* window = settingsWindowController_.Window()) {
        window->SetMusicToggleEnabled(data.isMusicEnabled);
        window->SetSoundToggleEnabled(data.isSoundsEnabled);
        window->SetVibrationsToggleEnabled(data.isVibrationsEnabled);
    }
}

void SettingsEventsController::SettingsStateController_OnOpened() {
    settingsWindowController_.Open();
}

void SettingsEventsController::SettingsStateController_OnClosed() {
    settingsWindowController_.Close();
}

void SettingsEventsController::Window_OnSoundToggleChanged(bool isOn) {
    audioManager_.EnableSounds(isOn);
    // Data returns a reference to the controller's own record, so this assignment changes what the
    // next line saves. Saving at once means the choice does not depend on the dispose hook being
    // reached.
    settingsDataController_.Data().isSoundsEnabled = isOn;
    settingsDataController_.Save();
}

// Same path as the sound toggle, but it touches only the music flag, so the two can be switched
// independently.
void SettingsEventsController::Window_OnMusicToggleChanged(bool isOn) {
    audioManager_.EnableMusic(isOn);
    settingsDataController_.Data().isMusicEnabled = isOn;
    settingsDataController_.Save();
}

void SettingsEventsController::Window_OnVibrationsToggleChanged(bool isOn) {
    // Nothing vibrates on this device, but the choice is kept and shown again.
    settingsDataController_.Data().isVibrationsEnabled = isOn;
    settingsDataController_.Save();
}

void SettingsEventsController::Window_OnLanguageDropdownChanged(int /*index*/) {
    // The game has one language: a choice changes nothing, and the record's
    // language is written back as it was loaded.
}

void SettingsEventsController::Window_OnPrivacyPolicyButtonClicked() {
    const Configs::SettingsConfigurationSO* config = settingsConfigController_.Config();
    // The configuration is looked up once, when its controller is made, so a null here stays null
    // on later clicks.
    if (config == nullptr) {
        Platform::ReportError("Settings",
                              "no settings configuration in the library; the privacy page cannot open");
        return;
    }
    // The link is empty when the asset has no PrivacyPolicyUrl member, because reading keeps the
    // default. It is reported apart from the missing configuration, so the log tells which of the
    // two needs attention.
    if (config->PrivacyPolicyUrl().empty()) {
        Platform::ReportError("Settings", "the settings configuration names no privacy-policy link");
        return;
    }
    // The opener checks the link: one it refuses is reported there, and opens nothing.
    links_.OpenUrl(config->PrivacyPolicyUrl());
}

void SettingsEventsController::Window_OnBackButtonClicked() {
    // The window is not closed here directly; that happens in SettingsStateController_OnClosed
    // when the settings state reports its closing, so state and window change together.
    statesManager_.OpenPrevious(0);
}

}  // namespace Settings::Controllers
