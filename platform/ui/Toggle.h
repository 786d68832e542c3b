#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it while it is interactable. In a group, a
// toggle turned on turns the group's other toggles off first (each raising
// its own change), and a group that allows no switching off keeps its last
// toggle on. `onValueChanged` carries the new state and is raised only when
// the state really changes.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and raises `onValueChanged` when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    // Sets the state without raising anything (also in the other toggles of the group).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // Joins `group` (null leaves the current one). Joining while on turns the
    // group's other toggles off silently.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.Get(); }

    // A graphic that is shown exactly while the toggle is on (a checkmark).
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroyed() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    // Turns off without asking the group (the group is doing it).
    void SetOffFromGroup(bool notify);
    void ShowCheckmark() const;

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> checkmark_;
};

}  // namespace Platform::UI
