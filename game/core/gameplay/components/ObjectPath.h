#pragma once

#include <string>
#include <utility>

namespace Platform {
class GameObject;
}

namespace Gameplay {

// How editor data names another object of the same object tree: a path from
// the object that carries the component, walked by Platform::FindObject. The
// empty path names that object itself.
//
//     ""           the component's own object
//     "Body"       its child named "Body"
//     "Body/Face"  the child "Face" of that child
//     "../Voice"   its parent's child named "Voice"
class ObjectPath {
public:
    ObjectPath() = default;
    explicit ObjectPath(std::string path) : path_(std::move(path)) {}

    const std::string& str() const { return path_; }

    // The object at the end of the path, or null when a step along it matches
    // nothing (the first child of a name is taken).
    Platform::GameObject* Find(Platform::GameObject& from) const;

private:
    std::string path_;
};

}  // namespace Gameplay
