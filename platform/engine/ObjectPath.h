#pragma once

#include <string>
#include <string_view>

namespace Platform {

class GameObject;

// Finds an object by its path from `from`: names of children separated by "/"
// walk down ("Body/Icon"), ".." goes up to the parent, and "" or "." is `from`
// itself; empty steps are skipped ("Body//Icon" is "Body/Icon"). A step down takes the first child of that
// name, active or not, that is not being destroyed. A path that starts with "/" starts at the
// scene's first root object named by its first step ("/Main Camera/Lens"), to reach an object
// outside `from`'s tree. Null when nothing matches (also ".." above a root).
GameObject* FindObject(GameObject& from, std::string_view path);

// The names from the root down to `object`, joined by "/" (for messages).
std::string ObjectPathOf(const GameObject& object);

}  // namespace Platform
