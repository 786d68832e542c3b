#include "platform/engine/ObjectPath.h"

#include "platform/engine/GameObject.h"

namespace Platform {

GameObject* FindByPath(GameObject& from, std::string_view path) {
    GameObject* current = &from;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* next = nullptr;
        for (Transform* child : current->transform().children()) {
            GameObject& candidate = child->gameObject();
            if (!candidate.IsDestroying() && candidate.name() == name) {
                next = &candidate;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace Platform
