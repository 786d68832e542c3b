#pragma once

namespace Platform {
class ComponentTypes;
}

namespace Platform::UI {

// Registers every widget under its class name, so that window and overlay
// templates can name them. Each entry is {"type": tag, ...fields}; a field
// left out keeps the widget's default; an unknown field, a value of the wrong
// kind or an enumeration name that is not one of the listed ones is an error
// (ComponentDataError) naming the component, the object and the field.
//
//   Vectors are {"x": n, "y": n}; colours {"r", "g", "b", "a"} in 0..1 or
//   "#rrggbb" / "#rrggbbaa"; enumerations are given by name. A link is a path
//   from the object carrying the component ("Checkmark", "../Group",
//   "Fill Area/Fill"), resolved once the whole template is built; a path that
//   matches nothing, or an object without the component linked to, is an error.
//
//   "RectTransform"  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition (vectors)
//   "Canvas"         renderMode (ScreenSpaceOverlay | ScreenSpaceCamera | WorldSpace),
//                    sortingOrder (int), overrideSorting (bool),
//                    scaleMode (ConstantPixelSize | ScaleWithScreenSize),
//                    scaleFactor (above 0; constant pixel size),
//                    referenceResolution (vector, both above 0) and
//                    matchWidthOrHeight (0..1) (scale with screen size).
//                    The world camera is wired by the code that owns the camera.
//   "Image"          sprite (text), color, raycastTarget (bool), imageType (Simple | Filled;
//                    "type" is the entry's tag),
//                    fillAmount (0..1), fillMethod (Horizontal | Vertical | Radial90 |
//                    Radial180 | Radial360), fillOrigin (0..3), fillClockwise (bool)
//   "Text"           text, fontSize, alignment (TopLeft | Top | TopRight | Left | Center |
//                    Right | BottomLeft | Bottom | BottomRight), color, wordWrap (bool),
//                    raycastTarget (bool)
//   "RichText"       as "Text"; the text may carry inline tags
//   "Button"         interactable (bool)
//   "Toggle"         isOn (bool), interactable (bool), group (link to a ToggleGroup),
//                    checkmark (link to an Image or Text)
//   "ToggleGroup"    allowSwitchOff (bool)
//   "Slider"         minValue, maxValue, wholeNumbers (bool), value (kept in the range),
//                    direction (LeftToRight | RightToLeft | BottomToTop | TopToBottom),
//                    fillRect (link to the fill's object), interactable (bool)
//   "LayoutGroup"    axis (Horizontal | Vertical), spacing,
//                    padding {"left", "right", "top", "bottom"},
//                    childAlignment (Start | Center | End)
//   "Dropdown"       options (array of text or {"text", "sprite"}), value (int),
//                    captionText (link to a Text), interactable (bool)
//   "TextField"      text, characterLimit (int, 0 for none), textComponent (link to a
//                    Text), interactable (bool)
//
//   "AudioSource" is registered apart, with the audio backend its sources play
//   through (RegisterAudioComponentTypes).
//
// Example, a panel with a settings toggle:
//   {"name": "Panel", "components": [
//        {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
//         "sizeDelta": {"x": 0, "y": 0}},
//        {"type": "Image", "color": "#202020cc"}],
//    "children": [
//      {"name": "Sound", "components": [{"type": "Toggle", "isOn": true, "checkmark": "Check"}],
//       "children": [{"name": "Check", "components": [{"type": "Image", "sprite": "tick"}]}]}]}
void RegisterUIComponentTypes(ComponentTypes& types);

}  // namespace Platform::UI
