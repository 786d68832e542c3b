#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"

namespace Modules::UI::Views {

// An on/off switch of a view. The operations throw Platform::DestroyedObjectError
// once the toggle is gone.
class ToggleElement final : public Element {
public:
    ToggleElement(std::string key, Platform::UI::Toggle& toggle);

    // The toggle; null once it is gone.
    Platform::UI::Toggle* Toggle() const { return toggle_.Get(); }

    // Sets the toggle's state; its subscribers hear a real change.
    void SetValue(bool isOn);

    // Adds `callback`, which receives each new state; the id removes exactly it.
    Platform::UI::ListenerId Subscribe(std::function<void(bool)> callback);
    template <class Owner, class Method>
    void Subscribe(Owner* owner, Method method) {
        toggle_->onValueChanged.AddListener(owner, method);
    }

    // Removes a callback added by Subscribe; false when it is not there.
    bool Unsubscribe(Platform::UI::ListenerId id);
    template <class Owner, class Method>
    bool Unsubscribe(Owner* owner, Method method) {
        return toggle_->onValueChanged.RemoveListener(owner, method);
    }

private:
    Platform::Handle<Platform::UI::Toggle> toggle_;
};

}  // namespace Modules::UI::Views
