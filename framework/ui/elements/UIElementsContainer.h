#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"

namespace Modules::UI::Elements {

// The overlay of the scene: the canvas under which UIElementsManager makes
// its elements.
class UIElementsContainer final : public Platform::Component {
public:
    // The overlay canvas, given when the container's object is built.
    explicit UIElementsContainer(Platform::UI::Canvas& canvas)
        : canvas_(canvas.GetHandle<Platform::UI::Canvas>()) {}

    // The overlay canvas; null once it is gone.
    Platform::UI::Canvas* UIElementsCanvas() const { return canvas_.Get(); }

private:
    Platform::Handle<Platform::UI::Canvas> canvas_;
};

}  // namespace Modules::UI::Elements
