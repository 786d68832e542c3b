/*
 * Tracks the toggles that have joined and turns the others off when one comes on. The list holds
 * handles, so a toggle may die while still listed; the next Register or Unregister sweeps such
 * entries out. The queries build on one another: toggles() feeds ActiveToggles(), which feeds
 * AnyTogglesOn() and AnyOtherOn().
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform::UI {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> result;
    for (const auto& handle : toggles_) {
        if (Toggle* toggle = handle.Get(); toggle != nullptr && !toggle->IsDestroying()) {
            result.push_back(toggle);
        }
    }
    return result;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result = toggles();
    std::erase_if(result, [](const Toggle* toggle) { return !toggle->isOn(); });
    return result;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (const auto& handle : std::vector<Handle<Toggle>>(toggles_)) {
        // Looked up only at its turn, as a handler run for an earlier toggle may have destroyed
        // this one.
        if (Toggle* toggle = handle.Get()) {
            toggle->SetOffFromGroup(notify);
        }
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& handle) { return !handle.IsAlive(); });
    // Registering twice keeps the one entry and its place in the order. The sweep above leaves
    // only live handles to compare.
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const auto& handle) { return handle == &toggle; })) {
        toggles_.push_back(toggle.GetHandle<Toggle>());
    }
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles_,
                  [&](const Handle<Toggle>& handle) { return !handle.IsAlive() || handle.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    for (const auto& handle : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* other = handle.Get();
        if (other != nullptr && other != &toggle) {
            other->SetOffFromGroup(notify);
        }
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    const auto on = ActiveToggles();
    return std::any_of(on.begin(), on.end(), [&](const Toggle* other) { return other != &toggle; });
}

}  // namespace Platform::UI
