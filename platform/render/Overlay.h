#pragma once

#include <string_view>

#include "platform/math/Vector.h"

namespace Platform {

class IOverlayPainter;

// Something drawn over the whole scene and its canvases, outside the scene
// (the simulated adverts, debugging read-outs). Overlays see the pointer
// before the widgets and the world do. They are drawn on the whole display,
// which may be larger than the game's screen (a strip kept for a banner).
class IOverlay {
public:
    virtual ~IOverlay() = default;

    // Draws the overlay; called once for each frame that is drawn.
    virtual void Paint(IOverlayPainter& painter) = 0;

    // A press at `pixel` of the display the overlays are drawn on (origin at its
    // lower left), which is `displaySize` pixels large. True when the overlay
    // took it, so that nothing under it sees the press. By default an overlay
    // lets every press through.
    virtual bool PointerDown(Vec2 pixel, Vec2 displaySize) {
        (void)pixel;
        (void)displaySize;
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
