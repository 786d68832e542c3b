#pragma once

#include "platform/assets/ComponentTypes.h"

namespace Common::Views {

// Registers the overlay view elements in `types`, each under its class name as
// the tag: "CurrencyUIElement" (renderer: path of its image),
// "FadingTextUIElement" (height, duration, label: path of its rich text),
// "WarningUIElement" (RectTransform: path of its rectangle),
// "BlackoutUIElement" (scaleFactor; maskImage, pointerTransform,
// blackoutTransform, canvas: paths) and "DestroyAfterLifetime" (lifetime, in
// seconds). Paths lead from the element's own object down its children.
void RegisterViewElementTypes(Platform::ComponentTypes& types);

}  // namespace Common::Views
