#pragma once

#include <vector>

namespace Platform {
class Scene;
}

namespace Platform::UI {

class Canvas;
class Graphic;

// One graphic to draw, and the canvas that orders it (a root canvas, or a
// nested one that overrides the sorting).
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Every shown graphic of the scene, back to front: the order a renderer draws
// them in, and the reverse of the order the pointer finds them in.
//
// Canvases are ordered world and camera canvases first, overlay canvases last,
// then by sorting order, then by their place in the hierarchy. Within a canvas
// a parent is drawn before its children, and children in sibling order.
std::vector<DrawnGraphic> CollectDrawOrder(const Scene& scene);

}  // namespace Platform::UI
