#pragma once

#include "platform/math/Vector.h"

namespace Platform::UI {

// A pointer event as a widget receives it.
struct PointerEvent {
    // Where the pointer is on the screen, in pixels from the lower left.
    Vec2 screenPosition;
    // The same point in the world space of the canvas that was hit.
    Vec2 worldPosition;
};

// Components that take pointer events implement these. The event system finds
// the topmost raycast target under the pointer and hands the event to the
// first object at or above it that has a component taking that kind of event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// A press and a release over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The pointer moving while pressed, after a press on this object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

}  // namespace Platform::UI
