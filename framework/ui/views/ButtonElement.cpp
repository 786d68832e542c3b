#include "framework/ui/views/ButtonElement.h"

#include <utility>

namespace Modules::UI::Views {

ButtonElement::ButtonElement(std::string key, Platform::UI::Button& button)
    : Element(std::move(key)), button_(button.GetHandle<Platform::UI::Button>()) {}

Platform::UI::ListenerId ButtonElement::Subscribe(std::function<void()> callback) {
    return button_->onClick.AddListener(std::move(callback));
}

bool ButtonElement::Unsubscribe(Platform::UI::ListenerId id) {
    return button_->onClick.RemoveListener(id);
}

}  // namespace Modules::UI::Views
