/*
 * Keeps no flag of its own, so changes made directly on the scene object show here too.
 */
#include "game/core/gameplay/components/ActivityComponent.h"

#include "platform/engine/GameObject.h"

namespace Gameplay {

bool ActivityComponent::IsActive() const {
    return gameObject().activeSelf();
}

void ActivityComponent::SetIsActive(bool isActive) {
    gameObject().SetActive(isActive);
}

}  // namespace Gameplay
