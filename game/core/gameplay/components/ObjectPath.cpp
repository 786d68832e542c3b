#include "game/core/gameplay/components/ObjectPath.h"

#include <string_view>

#include "platform/engine/GameObject.h"

namespace Gameplay {

Platform::GameObject* ObjectPath::Find(Platform::GameObject& from) const {
    Platform::GameObject* current = &from;
    std::string_view rest = path_;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        Platform::GameObject* next = nullptr;
        for (Platform::Transform* child : current->transform().children()) {
            if (child->gameObject().name() == name && !child->gameObject().IsDestroying()) {
                next = &child->gameObject();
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

}  // namespace Gameplay
