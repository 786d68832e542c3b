/*
 * Switches a toggle and keeps its group informed. Set asks an active group's rules before going
 * off, tells the group when going on, then updates the checkmark and raises the event.
 * SetOffFromGroup skips the group, so turning a toggle off from there does not call back into it.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI {

void Toggle::SetGroup(ToggleGroup* group) {
    // Also covers passing null while in no group.
    if (group == group_.Get()) {
        return;
    }
    if (ToggleGroup* previous = group_.Get()) {
        previous->Unregister(*this);
    }
    group_ = group == nullptr ? Handle<ToggleGroup>{} : group->GetHandle<ToggleGroup>();
    if (group != nullptr) {
        group->Register(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this, false);
        }
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic == nullptr ? Handle<Graphic>{} : graphic->GetHandle<Graphic>();
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* group = group_.Get()) {
        group->Unregister(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) {
        return;
    }
    ToggleGroup* group = group_.Get();
    const bool groupRules = group != nullptr && group->isActiveAndEnabled();
    // Refused before isOn_ changes, so neither checkmark nor event reacts. A disabled or inactive
    // group does not hold its last toggle on.
    if (!value && groupRules && !group->allowSwitchOff() && !group->AnyOtherOn(*this)) {
        return;  // the group keeps its last toggle on
    }
    isOn_ = value;
    if (value && groupRules) {
        group->NotifyToggleOn(*this, notify);
    }
    ShowCheckmark();
    if (notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::SetOffFromGroup(bool notify) {
    if (!isOn_) {
        return;
    }
    // Stored before the event, so a handler reading isOn() sees the new state.
    isOn_ = false;
    ShowCheckmark();
    if (notify) {
        onValueChanged.Raise(false);
    }
}

void Toggle::ShowCheckmark() const {
    if (Graphic* checkmark = checkmark_.Get()) {
        checkmark->SetEnabled(isOn_);
    }
}

}  // namespace Platform::UI
