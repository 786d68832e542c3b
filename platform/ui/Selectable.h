#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// Base of the widgets the player works: buttons, toggles, sliders, dropdowns,
// text fields. A widget that is not interactable stays visible (and still
// takes the pointer for itself, so nothing under it is pressed) but ignores it.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    // Interactable, enabled, active, and under a canvas that is shown.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace Platform::UI
