#pragma once

#include "platform/math/Vector.h"

namespace Platform {
class Scene;
}

namespace Platform::UI {

class ICanvasCamera;

// Where the pointer (mouse or touch) was last seen on the screen, in pixels
// from the lower left. The event system records every press, move and release
// it is handed; tests set it directly. Before any pointer event it is (0, 0).
class Pointer {
public:
    static Vec2 position();
    static void SetPosition(Vec2 pixel);
    // Back to (0, 0).
    static void Reset();

    // The camera that draws the world: the first active and enabled component
    // of `scene`, in creation order, that is a canvas camera; null when none is.
    static const ICanvasCamera* MainCamera(const Scene& scene);

    // The world point under the pointer as the main camera sees it, at z 0.
    // Without a camera, screen pixels are world units (as for an overlay).
    static Vec3 WorldPosition(const Scene& scene);
};

}  // namespace Platform::UI
