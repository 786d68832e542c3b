#pragma once

#include "platform/math/Vector.h"

namespace Platform {

class Scene;

namespace UI {
class Canvas;
class ICanvasCamera;
}  // namespace UI

// Maps points of one world space onto the screen (pixels, origin at the lower
// left). Cameras here are orthographic, so the mapping is affine: it is taken
// from the camera's own screen-to-world conversion at three pixels and turned
// round, which fits any camera a canvas may be given.
class ScreenProjection {
public:
    // World units are screen pixels.
    ScreenProjection() = default;

    // What `camera` shows. A camera whose view has no area (or is not a
    // number) gives the identity, so nothing divides by zero.
    static ScreenProjection Of(const UI::ICanvasCamera& camera);

    // The space the scene's world renderers are drawn in: the main camera's,
    // or screen pixels when the scene has no camera.
    static ScreenProjection ForWorld(const Scene& scene);

    // The space the widgets under `canvas` (any canvas of a tree) live in:
    // overlay canvases and camera canvases without a camera are in screen
    // pixels; camera canvases are seen through their camera; world canvases
    // through theirs, or through the main camera.
    static ScreenProjection ForCanvas(const UI::Canvas& canvas, const Scene& scene);

    Vec2 ToScreen(Vec3 world) const;
    Vec2 ToScreen(Vec2 world) const { return ToScreen(Vec3{world.x, world.y, 0.0f}); }

    // Screen pixels per world unit along x and along y (lengths of the mapped unit vectors).
    Vec2 pixelsPerUnit() const;

private:
    // screen = origin + world.x * xAxis + world.y * yAxis
    Vec2 origin_{};
    Vec2 xAxis_{1.0f, 0.0f};
    Vec2 yAxis_{0.0f, 1.0f};
};

}  // namespace Platform
