/*
 * Passes click subscriptions on to a platform button, reached through a handle so that a destroyed
 * button is noticed at the call rather than used through a stale pointer.
 */
#include "framework/ui/views/ButtonElement.h"

#include <utility>

namespace Modules::UI::Views {

ButtonElement::ButtonElement(std::string key, Platform::UI::Button& button)
    : Element(std::move(key)), button_(button.GetHandle<Platform::UI::Button>()) {}

Platform::Connection ButtonElement::Subscribe(std::function<void()> callback) {
    return button_->onClick.Connect(std::move(callback));
}

bool ButtonElement::Unsubscribe(Platform::Connection& connection) {
    return button_->onClick.Disconnect(connection);
}

}  // namespace Modules::UI::Views
