#pragma once

#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Settings::View {

// The game's own on/off switch: a click on its element flips it, tells the new
// value, and shows the value on its checkmark object (shown while on). It starts
// off. A click is taken only while the switch is interactable and under a shown
// canvas, as every widget's.
class CustomToggle : public Platform::UI::Selectable, public Platform::UI::IPointerClickHandler {
public:
    // The new value after a click or a set through SetIsOn.
    Platform::Sink<bool> OnValueChanged() { return onValueChanged_; }

    bool IsOn() const { return isOn_; }
    // Stores the value, shows it on the checkmark, then raises OnValueChanged with it.
    void SetIsOn(bool isOn);
    // Stores the value and shows it on the checkmark; raises nothing.
    void SetIsOnWithoutNotification(bool isOn);

    // Flips the value, raises OnValueChanged with the new one, then shows it.
    void OnPointerClick(const Platform::UI::PointerEvent& event) override;

    // Scene data, set when the switch's object is built; shows the current value.
    void SetCheckmark(Platform::GameObject& checkmark);
    Platform::GameObject* Checkmark() const { return checkmark_.Get(); }

private:
    // Shows `isOn` on the checkmark (nothing without one); stores nothing.
    void ToggleAnimations(bool isOn);

    Platform::Event<bool> onValueChanged_;
    Platform::Handle<Platform::GameObject> checkmark_;
    bool isOn_ = false;
};

}  // namespace Settings::View
