#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"

namespace Support {

using AddComponents = std::function<void(Platform::GameObject&)>;

// An object template built in code, as scene files will describe them: a name,
// the functions that add the root's components, and the child templates.
inline Platform::ObjectTemplate MakeTemplate(std::string name, std::vector<AddComponents> components = {},
                                             std::vector<Platform::ObjectTemplate> children = {}) {
    Platform::ObjectTemplate made;
    made.name = std::move(name);
    made.components = std::move(components);
    made.children = std::move(children);
    return made;
}

// The first T on the object's parent or an ancestor above it, or null: how a
// child of a template wires itself into the component of its root that refers
// to it (the root's components exist by the time its children are built).
template <class T>
T* FindEnclosingComponent(const Platform::GameObject& object) {
    for (const Platform::Transform* current = object.transform().parent(); current != nullptr;
         current = current->parent()) {
        if (T* found = current->gameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// FindEnclosingComponent, for templates that must have one.
template <class T>
T& EnclosingComponent(const Platform::GameObject& object) {
    if (T* found = FindEnclosingComponent<T>(object)) {
        return *found;
    }
    throw std::logic_error("the template has no enclosing component of the type asked for");
}

}  // namespace Support
