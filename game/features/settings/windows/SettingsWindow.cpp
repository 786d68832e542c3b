/*
 * Passes the controls' changes on as the window's own events, so that listeners need not know the
 * controls. Scene building stores handles through the setters, Open connects a private handler to
 * each control that exists, and each handler raises the matching event. Close drops those
 * connections again. Values shown through the Set...Enabled methods take a silent path and reach
 * no listener.
 */
#include "game/features/settings/windows/SettingsWindow.h"

#include "game/features/settings/view/CustomToggle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace Settings::Windows {
namespace {

// Args is deduced from the event and from the values alike, so both must have exactly the same
// types or the call does not compile.
template <class... Args>
void RaiseIfHeard(Platform::Event<Args...>& event, Args... args) {
    if (event.HasConnections()) {
        event.Raise(args...);
    }
}

}  // namespace

void SettingsWindow::Open(const Modules::UI::Windows::WindowArguments& arguments) {
    Window::Open(arguments);
    // Each Open adds its own list, and Close removes the newest: after Open, Open, Close one list
    // is left and the controls are still heard. The reference holds only while controlConnections_
    // does not grow, so nothing below may add another list.
    std::vector<Platform::Connection>& opening = controlConnections_.emplace_back();
    // A control the template did not link is skipped, and the others still work. The connected
    // handler captures this, which is sound because the connections are members of the window.
    const auto connectToggle = [&](View::CustomToggle* toggle, void (SettingsWindow::*handler)(bool)) {
        if (toggle != nullptr) {
            opening.push_back(
                toggle->OnValueChanged().Connect([this, handler](bool isOn) { (this->*handler)(isOn); }));
        }
    };
    const auto connectButton = [&](Platform::UI::Button* button, void (SettingsWindow::*handler)()) {
        if (button != nullptr) {
            opening.push_back(button->onClick.Connect([this, handler] { (this->*handler)(); }));
        }
    };
    connectToggle(soundsToggle_.Get(), &SettingsWindow::SoundsToggle_OnValueChanged);
    connectToggle(musicToggle_.Get(), &SettingsWindow::MusicToggle_OnValueChanged);
    connectToggle(vibrationsToggle_.Get(), &SettingsWindow::VibrationsToggle_OnValueChanged);
    connectButton(privacyPolicyButton_.Get(), &SettingsWindow::PrivacyPolicyButton_OnClicked);
    // No editor routes the back button and the dropdown here: the window wires them itself.
    connectButton(backButton_.Get(), &SettingsWindow::BackButton_OnClicked);
    if (Platform::UI::Dropdown* dropdown = languagesDropdown_.Get()) {
        opening.push_back(
            dropdown->onValueChanged.Connect([this](int index) { LanguagesDropdown_OnValueChanged(index); }));
    }
}

void SettingsWindow::Close() {
    Window::Close();
    // Close may come without a matching Open, and pop_back on an empty vector is undefined.
    if (!controlConnections_.empty()) {
        controlConnections_.pop_back();
    }
}

// Going through SetIsOn instead would, while the window is open, reach listeners as if the player
// had flipped the switch.
void SettingsWindow::SetSoundToggleEnabled(bool isEnabled) {
    if (View::CustomToggle* toggle = soundsToggle_.Get()) {
        toggle->SetIsOnWithoutNotification(isEnabled);
    }
}

void SettingsWindow::SetMusicToggleEnabled(bool isEnabled) {
    if (View::CustomToggle* toggle = musicToggle_.Get()) {
        toggle->SetIsOnWithoutNotification(isEnabled);
    }
}

void SettingsWindow::SetVibrationsToggleEnabled(bool isEnabled) {
    if (View::CustomToggle* toggle = vibrationsToggle_.Get()) {
        toggle->SetIsOnWithoutNotification(isEnabled);
    }
}

// Only stores the handle. A control set while the window is open is not heard until the next Open.
void SettingsWindow::SetSoundsToggle(View::CustomToggle& toggle) {
    soundsToggle_ = toggle.GetHandle<View::CustomToggle>();
}

void SettingsWindow::SetMusicToggle(View::CustomToggle& toggle) {
    musicToggle_ = toggle.GetHandle<View::CustomToggle>();
}

void SettingsWindow::SetVibrationsToggle(View::CustomToggle& toggle) {
    vibrationsToggle_ = toggle.GetHandle<View::CustomToggle>();
}

void SettingsWindow::SetPrivacyPolicyButton(Platform::UI::Button& button) {
    privacyPolicyButton_ = button.GetHandle<Platform::UI::Button>();
}

void SettingsWindow::SetBackButton(Platform::UI::Button& button) {
    backButton_ = button.GetHandle<Platform::UI::Button>();
}

void SettingsWindow::SetLanguagesDropdown(Platform::UI::Dropdown& dropdown) {
    languagesDropdown_ = dropdown.GetHandle<Platform::UI::Dropdown>();
}

void SettingsWindow::SoundsToggle_OnValueChanged(bool isOn) {
    RaiseIfHeard(onSoundToggleChanged_, isOn);
}

void SettingsWindow::MusicToggle_OnValueChanged(bool isOn) {
    RaiseIfHeard(onMusicToggleChanged_, isOn);
}

void SettingsWindow::VibrationsToggle_OnValueChanged(bool isOn) {
    RaiseIfHeard(onVibrationsToggleChanged_, isOn);
}

void SettingsWindow::PrivacyPolicyButton_OnClicked() {
    RaiseIfHeard(onPrivacyPolicyButtonClicked_);
}

void SettingsWindow::BackButton_OnClicked() {
    RaiseIfHeard(onBackButtonClicked_);
}

void SettingsWindow::LanguagesDropdown_OnValueChanged(int index) {
    // The cast gives the argument the event's own type, which RaiseIfHeard's deduction needs even
    // on a platform where int and std::int32_t differ.
    RaiseIfHeard(onLanguageDropdownChanged_, static_cast<std::int32_t>(index));
}

}  // namespace Settings::Windows
