#pragma once

#include <vector>

#include "framework/core/loop/IExecutable.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Platform {
class ExternalLinks;
}
namespace Modules::Audio {
class AudioManager;
}
namespace Modules::States {
class StatesManager;
}

namespace Settings::Controllers {

class SettingsConfigController;
class SettingsDataController;
class SettingsStateController;
class SettingsWindowController;

// Ties the settings screen to its state, the saved record and the audio. At
// start (the run-once step) the saved music and sound switches are applied to
// the audio and every saved switch is shown, silently. While the screen is open:
// a sounds or music switch changes the audio and is saved at once; the
// vibrations switch is saved at once (nothing vibrates here); a language choice
// changes nothing; the privacy button opens the configured link; back returns
// to the screen below. The screen shows no banner.
class SettingsEventsController final : public Platform::DI::IInitializable,
                                       public Platform::DI::IDisposable,
                                       public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable,
                                           Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<SettingsStateController&, SettingsWindowController&, SettingsDataController&,
                            SettingsConfigController&, Modules::Audio::AudioManager&,
                            Modules::States::StatesManager&, Platform::ExternalLinks&>;

    SettingsEventsController(SettingsStateController& settingsStateController,
                             SettingsWindowController& settingsWindowController,
                             SettingsDataController& settingsDataController,
                             SettingsConfigController& settingsConfigController,
                             Modules::Audio::AudioManager& audioManager,
                             Modules::States::StatesManager& statesManager, Platform::ExternalLinks& links);

    // Follows the state's openings and closings, then the window's music, sound,
    // vibrations, language, privacy and back events, in that order.
    void Initialize() override;
    // Applies the saved music switch, then the sound switch, to the audio; then
    // shows the music, sounds and vibrations switches without raising a change.
    void Execute() override;
    // Stops following what Initialize follows.
    void Dispose() override;

private:
    void SettingsStateController_OnOpened();
    void SettingsStateController_OnClosed();
    void Window_OnMusicToggleChanged(bool isOn);
    void Window_OnSoundToggleChanged(bool isOn);
    void Window_OnVibrationsToggleChanged(bool isOn);
    void Window_OnLanguageDropdownChanged(int index);
    void Window_OnPrivacyPolicyButtonClicked();
    void Window_OnBackButtonClicked();

    SettingsStateController& settingsStateController_;
    SettingsWindowController& settingsWindowController_;
    SettingsDataController& settingsDataController_;
    SettingsConfigController& settingsConfigController_;
    Modules::Audio::AudioManager& audioManager_;
    Modules::States::StatesManager& statesManager_;
    Platform::ExternalLinks& links_;
    // The state's and the window's events, in subscription order.
    std::vector<Platform::Connection> subscriptions_;
};

}  // namespace Settings::Controllers
