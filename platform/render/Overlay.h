#pragma once

#include <string_view>

#include "platform/math/Vector.h"

namespace Platform {

class IOverlayPainter;

// Something drawn over the whole scene and its canvases, outside the scene
// (the simulated adverts, debugging read-outs). Overlays see the pointer
// before the widgets and the world do.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    // Draws the overlay; called once for each frame that is drawn.
    virtual void Paint(IOverlayPainter& painter) = 0;

    // A press at `pixel` (screen pixels, origin at the lower left). True when
    // the overlay took it, so that nothing under it sees the press. By default
    // an overlay lets every press through.
    virtual bool PointerDown(Vec2 pixel) {
        (void)pixel;
        return false;
    }

    // A press of the overlay's button named `name`, as a script gives it. True
    // when the overlay has such a button on screen and pressed it. By default
    // an overlay has no named buttons.
    virtual bool PressByName(std::string_view name) {
        (void)name;
        return false;
    }
};

}  // namespace Platform
