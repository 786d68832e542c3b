#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowArguments.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Button;
class Dropdown;
}  // namespace Platform::UI
namespace Settings::View {
class CustomToggle;
}

namespace Settings::Windows {

// The settings window: the sounds, music and vibrations switches, the
// privacy-policy button, the language dropdown and a back button. While the
// window is open each control's change or click is raised as the window's own
// event (only when someone listens); while it is closed none is.
class SettingsWindow : public Modules::UI::Windows::Window {
public:
    // Shows the window, then listens to the sounds, music and vibrations
    // switches, the privacy button, the back button and the dropdown.
    void Open(const Modules::UI::Windows::WindowArguments& arguments) override;
    // Hides the window, then stops listening to every control.
    void Close() override;

    // The chosen option's index.
    Platform::Sink<std::int32_t> OnLanguageDropdownChanged() { return onLanguageDropdownChanged_; }
    Platform::Sink<bool> OnSoundToggleChanged() { return onSoundToggleChanged_; }
    Platform::Sink<bool> OnMusicToggleChanged() { return onMusicToggleChanged_; }
    Platform::Sink<bool> OnVibrationsToggleChanged() { return onVibrationsToggleChanged_; }
    Platform::Sink<> OnPrivacyPolicyButtonClicked() { return onPrivacyPolicyButtonClicked_; }
    Platform::Sink<> OnBackButtonClicked() { return onBackButtonClicked_; }

    // Show a value on a switch without raising anything; nothing without the switch.
    void SetSoundToggleEnabled(bool isEnabled);
    void SetMusicToggleEnabled(bool isEnabled);
    void SetVibrationsToggleEnabled(bool isEnabled);

    // Scene data, set when the window's object is built.
    void SetSoundsToggle(View::CustomToggle& toggle);
    void SetMusicToggle(View::CustomToggle& toggle);
    void SetVibrationsToggle(View::CustomToggle& toggle);
    void SetPrivacyPolicyButton(Platform::UI::Button& button);
    void SetBackButton(Platform::UI::Button& button);
    void SetLanguagesDropdown(Platform::UI::Dropdown& dropdown);

    // The controls; null when unset or gone.
    View::CustomToggle* SoundsToggle() const { return soundsToggle_.Get(); }
    View::CustomToggle* MusicToggle() const { return musicToggle_.Get(); }
    View::CustomToggle* VibrationsToggle() const { return vibrationsToggle_.Get(); }
    Platform::UI::Button* PrivacyPolicyButton() const { return privacyPolicyButton_.Get(); }
    Platform::UI::Button* BackButton() const { return backButton_.Get(); }
    Platform::UI::Dropdown* LanguagesDropdown() const { return languagesDropdown_.Get(); }

private:
    void SoundsToggle_OnValueChanged(bool isOn);
    void MusicToggle_OnValueChanged(bool isOn);
    void VibrationsToggle_OnValueChanged(bool isOn);
    void PrivacyPolicyButton_OnClicked();
    void BackButton_OnClicked();
    void LanguagesDropdown_OnValueChanged(int index);

    Platform::Event<std::int32_t> onLanguageDropdownChanged_;
    Platform::Event<bool> onSoundToggleChanged_;
    Platform::Event<bool> onMusicToggleChanged_;
    Platform::Event<bool> onVibrationsToggleChanged_;
    Platform::Event<> onPrivacyPolicyButtonClicked_;
    Platform::Event<> onBackButtonClicked_;
    // The controls' handlers, one list per Open not yet closed; Close drops the last.
    std::vector<std::vector<Platform::Connection>> controlConnections_;

    Platform::Handle<View::CustomToggle> soundsToggle_;
    Platform::Handle<View::CustomToggle> musicToggle_;
    Platform::Handle<View::CustomToggle> vibrationsToggle_;
    Platform::Handle<Platform::UI::Button> privacyPolicyButton_;
    Platform::Handle<Platform::UI::Button> backButton_;
    Platform::Handle<Platform::UI::Dropdown> languagesDropdown_;
};

}  // namespace Settings::Windows
