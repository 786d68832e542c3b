#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Toggle.h"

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

    // Connects `callback`, which receives each new state, to the toggle's changes; it
    // stays while the connection lives.
    [[nodiscard]] Platform::Connection Subscribe(std::function<void(bool)> callback);
    // Connects `owner.*method` in the same way.
    template <class Owner, class Method>
    [[nodiscard]] Platform::Connection Subscribe(Owner& owner, Method method) {
        return toggle_->onValueChanged.Connect(owner, method);
    }

    // Disconnects a callback connected by Subscribe; false when it is not connected here.
    bool Unsubscribe(Platform::Connection& connection);

private:
    Platform::Handle<Platform::UI::Toggle> toggle_;
};

}  // namespace Modules::UI::Views
