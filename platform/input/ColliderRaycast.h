#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

class Collider;
class Scene;

// Every active and enabled collider holding the world point, topmost first:
// the one whose object draws on top (the highest sorting order of a world
// renderer on it, 0 without one), then the nearer (lower z), then the one
// made later.
std::vector<Collider*> OverlapPointAll(const Scene& scene, Vec2 worldPoint);

// The topmost collider holding the world point, or null.
Collider* OverlapPoint(const Scene& scene, Vec2 worldPoint);

// Presses the topmost collider at the world point: the press goes to the
// first object at or above the collider's that has an enabled pointer-down
// handler (UI::IPointerDownHandler, as widgets take presses), and every
// enabled handler on that object gets it, with the screen pixel and the world
// point. True when a handler took it; a collider with no handler at or above
// it takes nothing.
bool DeliverColliderPointerDown(const Scene& scene, Vec2 worldPoint, Vec2 screenPoint);

}  // namespace Platform
