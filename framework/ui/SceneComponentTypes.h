#pragma once

namespace Platform {
class ComponentTypes;
}

namespace Modules::UI {

// Registers the framework's screen components for scene and template files:
//   "WindowsContainer"    {"uiCamera": path}            the object windows are made under, and the
//                                                       camera that draws the windows' canvases in
//                                                       camera mode (none when left out)
//   "UIElementsContainer" {"canvas": path}              the overlay canvas new elements go on
//   "SafeArea"            {"safeAreaType": "None"|"Top"|"Bottom", "canvas": path, "canvasRect": path}
// Paths lead from the component's object (see Platform::FindObject; "/Name" starts at a
// root object of the scene, which must already be there); the
// canvas of an elements container defaults to its own object.
void RegisterSceneComponentTypes(Platform::ComponentTypes& types);

}  // namespace Modules::UI
