#pragma once

namespace Platform {

class ComponentTypes;

// Registers the pointer's targets in the world for template files:
//   "Collider": shape ("Box" or "Circle"), size {x, y}, radius, offset {x, y}
// A missing member keeps the default (a box of 1 x 1); a misspelt one is refused.
void RegisterInputComponentTypes(ComponentTypes& types);

}  // namespace Platform
