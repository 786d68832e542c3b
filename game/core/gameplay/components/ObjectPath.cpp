/*
 * Follows the stored path by handing it to the engine's lookup with the starting object.
 */
#include "game/core/gameplay/components/ObjectPath.h"

#include "platform/engine/ObjectPath.h"

namespace Gameplay {

Platform::GameObject* ObjectPath::Find(Platform::GameObject& from) const {
    return Platform::FindObject(from, path_);
}

}  // namespace Gameplay
