#pragma once

#include <vector>

#include "platform/ui/DrawOrder.h"

namespace Platform {

class Scene;
class WorldRenderer;

// One thing to draw: a world renderer, or a graphic of a canvas.
struct FrameDrawItem {
    // Set for a sprite or a particle effect.
    WorldRenderer* world = nullptr;
    // Set (graphic and canvas) for a graphic of a canvas.
    UI::DrawnGraphic graphic{};
};

// Everything a frame shows, back to front.
//
// World renderers come by sorting order, then farther (higher z) first, then
// in hierarchy order (depth first from the roots, in creation order). They
// are merged with the world-space and camera-space canvases by sorting order,
// a canvas going after the world renderers of its own order; overlay canvases
// come last, over the whole world. Within the canvases the order is the one
// UI::CollectDrawOrder gives, which is also the order the pointer sees.
std::vector<FrameDrawItem> CollectFrameDrawOrder(const Scene& scene);

}  // namespace Platform
