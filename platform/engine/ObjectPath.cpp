/*
 * Resolves slash-separated paths to scene objects and builds such paths for messages. FindObject
 * cuts off one name at a time for Step, after RootNamed has picked the start of a path with a
 * leading slash. Each choice is final: with two children named "Body", only the first is searched
 * for "Body/Icon".
 */
#include "platform/engine/ObjectPath.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Platform {

namespace {

GameObject* Step(GameObject& current, std::string_view name) {
    if (name.empty() || name == ".") {
        return &current;
    }
    if (name == "..") {
        Transform* parent = current.transform().parent();
        return parent == nullptr ? nullptr : &parent->gameObject();
    }
    for (Transform* child : current.transform().children()) {
        GameObject& candidate = child->gameObject();
        if (!candidate.IsDestroying() && candidate.name() == name) {
            return &candidate;
        }
    }
    return nullptr;
}

GameObject* RootNamed(const Scene& scene, std::string_view name) {
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        GameObject& candidate = scene.GetObjectAt(i);
        if (candidate.transform().parent() == nullptr && !candidate.IsDestroying() &&
            candidate.name() == name) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* FindObject(GameObject& from, std::string_view path) {
    GameObject* current = &from;
    if (path.starts_with('/')) {
        // Several leading slashes count as one. For "/" alone the search gives npos, so min limits
        // the cut to the path's length.
        path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
        const std::size_t slash = path.find('/');
        current = RootNamed(from.scene(), path.substr(0, slash));
        if (current == nullptr || slash == std::string_view::npos) {
            return current;
        }
        path.remove_prefix(slash + 1);
    }
    while (current != nullptr) {
        const std::size_t slash = path.find('/');
        // With no slash left, npos makes substr take the whole rest. "Body/" steps to Body, then
        // takes an empty step and stays there.
        current = Step(*current, path.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return current;
}

std::string ObjectPathOf(const GameObject& object) {
    // Built without a leading slash, so FindObject would read the result as relative to its
    // `from`.
    std::string path = object.name();
    for (const Transform* above = object.transform().parent(); above != nullptr; above = above->parent()) {
        path = above->gameObject().name() + "/" + path;
    }
    return path;
}

}  // namespace Platform
