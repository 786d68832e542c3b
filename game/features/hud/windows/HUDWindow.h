#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowArguments.h"
#include "game/features/hud/windows/HUDToggle.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"

namespace HUD::Windows {

// The navigation bar and header that stand over every main screen. While the
// window is open, a toggle turned on raises its event; turning a toggle off
// (by hand or through its group) raises nothing. The home button has no action.
class HUDWindow : public Modules::UI::Windows::Window {
public:
    // Shows the window, then listens to the toggles (roulette, store, settings,
    // home, tasks, in this order).
    void Open(const Modules::UI::Windows::WindowArguments& arguments) override;
    // Hides the window, then stops listening to the toggles.
    void Close() override;

    // Writes the header label; none writes the empty text.
    void SetHeaderText(const std::optional<std::string>& text);
    // Shows or hides the header object as a whole.
    void EnableHeader(bool isEnabled);

    // Turns `toggle` on and the other toggles off without raising any change,
    // so the bar shows which screen is open.
    void ShowToggleOn(HUDToggle toggle);

    // The transform of the home button (where the coming-soon text is placed);
    // null when the button is unset or gone.
    Platform::Transform* AirdropButtonTransform() const;

    Platform::Sink<> OnRouletteButtonClicked() { return onRouletteButtonClicked_; }
    Platform::Sink<> OnStoreButtonClicked() { return onStoreButtonClicked_; }
    Platform::Sink<> OnSettingsButtonClicked() { return onSettingsButtonClicked_; }
    Platform::Sink<> OnTasksButtonClicked() { return onTasksButtonClicked_; }
    Platform::Sink<> OnMiningButtonClicked() { return onMiningButtonClicked_; }

    // Scene data, set when the window's object is built.
    void SetToggle(HUDToggle which, Platform::UI::Toggle& toggle);
    void SetHomeButton(Platform::UI::Button& button);
    void SetHeaderLabel(Platform::UI::RichText& label);
    void SetHeaderObject(Platform::GameObject& header);

    // The control set for `which`; null when unset or gone.
    Platform::UI::Toggle* ToggleOf(HUDToggle which) const;
    Platform::UI::RichText* HeaderLabel() const { return headerText_.Get(); }
    Platform::GameObject* HeaderObject() const { return headerObject_.Get(); }

private:
    void RouletteButton_OnClicked(bool isOn);
    void StoreButton_OnClicked(bool isOn);
    void SettingsButton_OnClicked(bool isOn);
    void MiningButton_OnClicked(bool isOn);
    void TasksButton_OnClicked(bool isOn);

    // The field that holds `which` (const or not, as `self` is).
    template <class Self>
    static auto& Field(Self& self, HUDToggle which);

    Platform::Event<> onRouletteButtonClicked_;
    Platform::Event<> onStoreButtonClicked_;
    Platform::Event<> onSettingsButtonClicked_;
    Platform::Event<> onTasksButtonClicked_;
    Platform::Event<> onMiningButtonClicked_;
    // The toggles' handlers, one list per Open not yet closed; Close drops the last.
    std::vector<std::vector<Platform::Connection>> toggleConnections_;

    Platform::Handle<Platform::UI::Toggle> rouletteButton_;
    Platform::Handle<Platform::UI::Toggle> storeButton_;
    Platform::Handle<Platform::UI::Button> homeButton_;
    Platform::Handle<Platform::UI::Toggle> miningButton_;
    Platform::Handle<Platform::UI::Toggle> tasksButton_;
    Platform::Handle<Platform::UI::Toggle> settingsButton_;
    Platform::Handle<Platform::UI::RichText> headerText_;
    Platform::Handle<Platform::GameObject> headerObject_;
};

}  // namespace HUD::Windows
