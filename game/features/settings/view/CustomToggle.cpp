/*
 * Keeps a switch's value and its checkmark in step. Each way of changing the value also goes
 * through ToggleAnimations; the ways differ in whether listeners are told, and when.
 */
#include "game/features/settings/view/CustomToggle.h"

namespace Settings::View {

void CustomToggle::SetIsOn(bool isOn) {
    isOn_ = isOn;
    // The checkmark follows every change of the value, not only a click's.
    ToggleAnimations(isOn);
    onValueChanged_.Raise(isOn);
}

void CustomToggle::SetIsOnWithoutNotification(bool isOn) {
    isOn_ = isOn;
    ToggleAnimations(isOn);
}

void CustomToggle::OnPointerClick(const Platform::UI::PointerEvent& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    isOn_ = !isOn_;
    const bool value = isOn_;
    onValueChanged_.Raise(value);
    ToggleAnimations(value);
}

void CustomToggle::SetCheckmark(Platform::GameObject& checkmark) {
    checkmark_ = checkmark.GetHandle();
    // A newly linked checkmark takes the current value at once; on a switch still at its default,
    // off, it is hidden.
    ToggleAnimations(isOn_);
}

void CustomToggle::ToggleAnimations(bool isOn) {
    if (Platform::GameObject* checkmark = checkmark_.Get()) {
        checkmark->SetActive(isOn);
    }
}

}  // namespace Settings::View
