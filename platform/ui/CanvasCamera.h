#pragma once

#include "platform/math/Vector.h"

namespace Platform::UI {

// What a canvas needs of the camera that draws it: where a screen pixel lies in
// the world. A camera component of the renderer implements it and hands a
// handle to the canvas (Component::GetHandle<ICanvasCamera>()).
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;

    // The world point seen at `pixel` (origin at the lower left of the screen), at z 0.
    virtual Vec3 ScreenToWorldPoint(Vec2 pixel) const = 0;
};

}  // namespace Platform::UI
