#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"
#include "platform/ui/CanvasCamera.h"

namespace Platform {

class Scene;

// An orthographic camera looking at the plane of the scene. It shows
// `orthographicSize` world units above and below its object's position (the
// screen's height is twice that) and as much to the sides as the screen's
// shape gives; it turns with its object's rotation. Screen points are pixels
// with the origin at the lower left, as UI::Screen measures them.
//
// Canvases in camera mode take a handle to it (GetHandle<UI::ICanvasCamera>()).
class Camera : public Component, public UI::ICanvasCamera {
public:
    // The camera that draws the world: the first active and enabled camera in
    // the scene's creation order, or null.
    static Camera* Main(const Scene& scene);

    // Half the view's height in world units. Zero, negative or non-finite
    // values are refused.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    // What the screen is cleared to before the world is drawn.
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // Screen pixels per world unit at the current screen size.
    float pixelsPerUnit() const;

    // The world point seen at `pixel`, at z 0.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const override;
    // The pixel where a world point is seen (its z is ignored).
    Vec2 WorldToScreenPoint(Vec3 world) const;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace Platform
