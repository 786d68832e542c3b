#include "framework/ui/views/ToggleElement.h"

#include <utility>

namespace Modules::UI::Views {

ToggleElement::ToggleElement(std::string key, Platform::UI::Toggle& toggle)
    : Element(std::move(key)), toggle_(toggle.GetHandle<Platform::UI::Toggle>()) {}

void ToggleElement::SetValue(bool isOn) {
    toggle_->SetIsOn(isOn);
}

Platform::UI::ListenerId ToggleElement::Subscribe(std::function<void(bool)> callback) {
    return toggle_->onValueChanged.AddListener(std::move(callback));
}

bool ToggleElement::Unsubscribe(Platform::UI::ListenerId id) {
    return toggle_->onValueChanged.RemoveListener(id);
}

}  // namespace Modules::UI::Views
