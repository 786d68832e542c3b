#pragma once

#include "platform/assets/ComponentTypes.h"

namespace Platform::UI {

// Registers the UI's component types in `types`, each under its class name as
// the tag, with the members their template data may carry (every one optional):
//
//   "RectTransform"  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition ({"x", "y"})
//   "Canvas"         renderMode (RenderMode index), sortingOrder, overrideSorting,
//                    scaleFactor, or referenceResolution {"x", "y"} with matchWidthOrHeight
//                    to scale with the screen
//   "Image"          sprite, color {"r", "g", "b", "a"}, raycastTarget, imageType
//                    (0 simple, 1 filled), fillMethod (FillMethod index), fillOrigin,
//                    fillClockwise, fillAmount
//   "Text", "RichText"  text, fontSize, alignment (TextAlignment index), wordWrap,
//                    color, raycastTarget
//   "Slider"         interactable, minValue, maxValue, wholeNumbers, value, direction
//                    (SliderDirection index), fillRect (path of the fill's object)
//   "TextField"      interactable, characterLimit, text, textComponent (path of the
//                    object whose label shows the text)
//
// Paths lead from the widget's own object down its children (see FindByPath).
void RegisterWidgetTypes(ComponentTypes& types);

}  // namespace Platform::UI
