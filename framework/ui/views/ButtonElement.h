#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

namespace Modules::UI::Views {

// A button of a view. The operations throw Platform::DestroyedObjectError once
// the button is gone.
class ButtonElement final : public Element {
public:
    ButtonElement(std::string key, Platform::UI::Button& button);

    // The button; null once it is gone.
    Platform::UI::Button* Button() const { return button_.Get(); }

    // Adds `callback` to the button's clicks; the id removes exactly it.
    Platform::UI::ListenerId Subscribe(std::function<void()> callback);
    // Adds `owner->method` to the button's clicks; the pair removes it again.
    template <class Owner, class Method>
    void Subscribe(Owner* owner, Method method) {
        button_->onClick.AddListener(owner, method);
    }

    // Removes a callback added by Subscribe; false when it is not there.
    bool Unsubscribe(Platform::UI::ListenerId id);
    template <class Owner, class Method>
    bool Unsubscribe(Owner* owner, Method method) {
        return button_->onClick.RemoveListener(owner, method);
    }

private:
    Platform::Handle<Platform::UI::Button> button_;
};

}  // namespace Modules::UI::Views
