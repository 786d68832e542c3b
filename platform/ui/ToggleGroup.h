#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {

class Toggle;

// Keeps at most one of its toggles on. Unless switching off is allowed, the
// toggle that is on stays on when clicked again.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // The toggles of the group that still exist, in the order they joined.
    std::vector<Toggle*> toggles() const;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

    // Turns every toggle off, raising their changes, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns the other toggles off; walks a copy, as their handlers may change the group.
    void NotifyToggleOn(const Toggle& toggle, bool notify);
    // True when some toggle other than `toggle` is on.
    bool AnyOtherOn(const Toggle& toggle) const;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Platform::UI
