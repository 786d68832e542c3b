#pragma once

namespace Platform {

class ComponentTypes;

// Registers the world's drawing components for template files:
//   "Camera":         orthographicSize, backgroundColor
//   "SpriteRenderer": sprite, color, size {x, y}, flipX, sortingOrder
//   "ParticleEffect": count, lifetime, speed, speedVariation, directionDegrees,
//                     spreadDegrees, gravity {x, y}, size, endSizeFactor, color,
//                     sprite, playOnStart, destroyWhenDone, sortingOrder
// A missing member keeps the component's default; a misspelt one is refused.
void RegisterRenderComponentTypes(ComponentTypes& types);

}  // namespace Platform
