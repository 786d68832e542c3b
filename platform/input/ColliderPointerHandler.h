#pragma once

#include "platform/math/Vector.h"

namespace Platform {

// Components of scene objects that take presses on their object's collider
// implement this. A press goes to the topmost collider under the pointer, and
// from it to the first object at or above the collider's with an enabled
// handler; every enabled handler on that object gets it.
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;

    // The pointer went down at `worldPoint` (world units) on the collider.
    virtual void OnPointerDown(Vec2 worldPoint) = 0;
};

}  // namespace Platform
