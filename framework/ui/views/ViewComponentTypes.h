#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/ObjectTemplate.h"

namespace Platform {
class ComponentTypes;
}

namespace Modules::UI::Views {

// Loads the object template stored at an asset path (relative to the assets root).
using LoadTemplate = std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

// Registers "View" for template files, so that the view templates ViewSettings lists can be
// editor data:
//
//   {"type": "View", "key": text,
//    "children": [path, ...],                 objects carrying the child views, in order
//    "elements": [element, ...]}              in order; each one of
//      {"type": "ButtonElement", "key": text, "button": path of a Button}
//      {"type": "ToggleElement", "key": text, "toggle": path of a Toggle}
//      {"type": "ImageElement",  "key": text, "image": path of an Image}
//      {"type": "TextElement",   "key": text, "text": path of a Text or RichText}
//      {"type": "ListElement",   "key": text, "template": asset path of a view template,
//                                "content": path of the object the copies go under}
//
// Paths lead from the view's object (see Platform::FindObject) and are resolved once the whole
// template is built, so the view's elements are in place before it initialises them; templates
// are loaded through `loadTemplate` when the entry is applied. Every field but "key" of an
// element is required. An unknown field or element type, a value of the wrong kind, or a path
// that leads to nothing fitting is a Platform::ComponentDataError naming the view's object.
void RegisterViewComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate);

}  // namespace Modules::UI::Views
