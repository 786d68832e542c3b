#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Modules::UI::Views {

// A button of a view. The operations throw Platform::DestroyedObjectError once
// the button is gone.
class ButtonElement final : public Element {
public:
    ButtonElement(std::string key, Platform::UI::Button& button);

    // The button; null once it is gone.
    Platform::UI::Button* Button() const { return button_.Get(); }

    // Connects `callback` to the button's clicks; it stays while the connection lives.
    [[nodiscard]] Platform::Connection Subscribe(std::function<void()> callback);
    // Connects `owner.*method` in the same way.
    template <class Owner, class Method>
    [[nodiscard]] Platform::Connection Subscribe(Owner& owner, Method method) {
        return button_->onClick.Connect(owner, method);
    }

    // Disconnects a callback connected by Subscribe; false when it is not connected here.
    bool Unsubscribe(Platform::Connection& connection);

private:
    Platform::Handle<Platform::UI::Button> button_;
};

}  // namespace Modules::UI::Views
