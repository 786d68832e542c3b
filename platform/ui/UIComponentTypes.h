#pragma once

#include "platform/engine/ComponentTypes.h"

namespace Platform::UI {

// Hands the widget components that template files may carry to
// `registerType`, each under its class name as the tag:
//   "RectTransform": "anchorMin", "anchorMax", "pivot", "sizeDelta",
//       "anchoredPosition" ({"x", "y"} each), applied in that order;
//   "Image": "sprite", "color" ({"r", "g", "b", "a"}), "raycastTarget";
//   "RichText": "text", "fontSize", "color", "alignment" (a TextAlignment
//       name such as "Center"), "wordWrap", "raycastTarget".
// A member of the wrong kind or an unknown alignment throws
// Platform::Serialization::ReadError naming it.
void RegisterUIComponentTypes(const RegisterComponentType& registerType);

}  // namespace Platform::UI
