#pragma once

#include <string_view>

namespace Platform {

class GameObject;

// The object that a path of child names leads to from `from`: names separated
// by '/', each the first live child of that name; the empty path is `from`
// itself. Null when a name matches no child.
//
//     FindByPath(window, "")              the window's own object
//     FindByPath(window, "Panels/Coin")   the child "Coin" of its child "Panels"
GameObject* FindByPath(GameObject& from, std::string_view path);

}  // namespace Platform
