#pragma once

namespace Platform {
class ComponentTypes;
}

namespace Modules::UI {

// Registers the framework's screen components for scene and template files:
//   "WindowsContainer"    {}                            the object windows are made under
//   "UIElementsContainer" {"canvas": path}              the overlay canvas new elements go on
//   "SafeArea"            {"safeAreaType": "None"|"Top"|"Bottom", "canvas": path, "canvasRect": path}
// Paths lead from the component's object (see Platform::FindObject); the
// canvas of an elements container defaults to its own object.
void RegisterSceneComponentTypes(Platform::ComponentTypes& types);

}  // namespace Modules::UI
