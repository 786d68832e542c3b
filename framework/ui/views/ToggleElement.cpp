/*
 * Passes state changes and change subscriptions on to a platform toggle held by handle. SetValue
 * goes through the same toggle that Subscribe listens to, so a callback can hear changes made by
 * code.
 */
#include "framework/ui/views/ToggleElement.h"

#include <utility>

namespace Modules::UI::Views {

ToggleElement::ToggleElement(std::string key, Platform::UI::Toggle& toggle)
    : Element(std::move(key)), toggle_(toggle.GetHandle<Platform::UI::Toggle>()) {}

void ToggleElement::SetValue(bool isOn) {
    toggle_->SetIsOn(isOn);
}

Platform::Connection ToggleElement::Subscribe(std::function<void(bool)> callback) {
    return toggle_->onValueChanged.Connect(std::move(callback));
}

bool ToggleElement::Unsubscribe(Platform::Connection& connection) {
    return toggle_->onValueChanged.Disconnect(connection);
}

}  // namespace Modules::UI::Views
