/*
 * Runs the HUD bar's toggles and header on the objects handed in by the setters. Open connects
 * each toggle's value change to a handler, which passes only a change to on as the window's own
 * event; Close drops those connections. Parts are held through handles and checked at each use, so
 * a part that is unset or gone is skipped.
 */
#include "game/features/hud/windows/HUDWindow.h"

#include <array>
#include <vector>

#include "platform/engine/Transform.h"

namespace HUD::Windows {
namespace {

constexpr std::array ALL_TOGGLES{HUDToggle::Roulette, HUDToggle::Store, HUDToggle::Mining, HUDToggle::Tasks,
                                 HUDToggle::Settings};

}  // namespace

// The deduced return type needs every return to give the same type, which the five Toggle handles
// do; the home button's handle is a Button's and has no HUDToggle. Being deduced, it also has to
// be defined ahead of SetToggle and ToggleOf, which use it.
template <class Self>
auto& HUDWindow::Field(Self& self, HUDToggle which) {
    switch (which) {
        case HUDToggle::Roulette:
            return self.rouletteButton_;
        case HUDToggle::Store:
            return self.storeButton_;
        case HUDToggle::Mining:
            return self.miningButton_;
        case HUDToggle::Tasks:
            return self.tasksButton_;
        // Settings leaves the switch for the return below, so every path gives a field.
        case HUDToggle::Settings:
            break;
    }
    return self.settingsButton_;
}

void HUDWindow::Open(const Modules::UI::Windows::WindowArguments& arguments) {
    Window::Open(arguments);
    // Connections are kept per opening: two Opens and one Close leave the first Open's list in
    // place.
    std::vector<Platform::Connection>& opening = toggleConnections_.emplace_back();
    const auto connect = [&](Platform::UI::Toggle* toggle, void (HUDWindow::*handler)(bool)) {
        if (toggle != nullptr) {
            opening.push_back(toggle->onValueChanged.Connect(*this, handler));
        }
    };
    connect(rouletteButton_.Get(), &HUDWindow::RouletteButton_OnClicked);
    connect(storeButton_.Get(), &HUDWindow::StoreButton_OnClicked);
    connect(settingsButton_.Get(), &HUDWindow::SettingsButton_OnClicked);
    connect(miningButton_.Get(), &HUDWindow::MiningButton_OnClicked);
    connect(tasksButton_.Get(), &HUDWindow::TasksButton_OnClicked);
}

void HUDWindow::Close() {
    Window::Close();
    // A Close without a matching Open finds no list, and pop_back on an empty vector is undefined.
    if (!toggleConnections_.empty()) {
        toggleConnections_.pop_back();
    }
}

void HUDWindow::SetHeaderText(const std::optional<std::string>& text) {
    if (auto* label = headerText_.Get()) {
        label->SetText(text.value_or(std::string{}));
    }
}

void HUDWindow::EnableHeader(bool isEnabled) {
    if (auto* header = headerObject_.Get()) {
        header->SetActive(isEnabled);
    }
}

void HUDWindow::ShowToggleOn(HUDToggle toggle) {
    // On first: in a group that keeps one toggle on, the others may go off only then.
    if (auto* on = ToggleOf(toggle)) {
        on->SetIsOnWithoutNotify(true);
    }
    // For Store, this turns Roulette, Mining, Tasks and Settings off and skips Store, which would
    // otherwise go off again.
    for (const HUDToggle other : ALL_TOGGLES) {
        if (other == toggle) {
            continue;
        }
        if (auto* off = ToggleOf(other)) {
            off->SetIsOnWithoutNotify(false);
        }
    }
}

Platform::Transform* HUDWindow::AirdropButtonTransform() const {
    auto* button = homeButton_.Get();
    return button == nullptr ? nullptr : &button->transform();
}

// Open connects the toggles set at that moment, so one set while the window is open is not heard
// until the next Open.
void HUDWindow::SetToggle(HUDToggle which, Platform::UI::Toggle& toggle) {
    Field(*this, which) = toggle.GetHandle<Platform::UI::Toggle>();
}

void HUDWindow::SetHomeButton(Platform::UI::Button& button) {
    homeButton_ = button.GetHandle<Platform::UI::Button>();
}

void HUDWindow::SetHeaderLabel(Platform::UI::RichText& label) {
    headerText_ = label.GetHandle<Platform::UI::RichText>();
}

void HUDWindow::SetHeaderObject(Platform::GameObject& header) {
    headerObject_ = header.GetHandle();
}

Platform::UI::Toggle* HUDWindow::ToggleOf(HUDToggle which) const {
    return Field(*this, which).Get();
}

// Moving from Store to Roulette changes both toggles; the test on isOn here and in the handlers
// below makes that one event, Roulette's.
void HUDWindow::RouletteButton_OnClicked(bool isOn) {
    if (isOn) {
        onRouletteButtonClicked_.Raise();
    }
}

void HUDWindow::StoreButton_OnClicked(bool isOn) {
    if (isOn) {
        onStoreButtonClicked_.Raise();
    }
}

void HUDWindow::SettingsButton_OnClicked(bool isOn) {
    if (isOn) {
        onSettingsButtonClicked_.Raise();
    }
}

void HUDWindow::MiningButton_OnClicked(bool isOn) {
    if (isOn) {
        onMiningButtonClicked_.Raise();
    }
}

void HUDWindow::TasksButton_OnClicked(bool isOn) {
    if (isOn) {
        onTasksButtonClicked_.Raise();
    }
}

}  // namespace HUD::Windows
