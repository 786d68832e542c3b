/*
 * Stores the point of a press and raises the click trigger.
 */
#include "game/core/gameplay/components/ClickComponent.h"

#include "platform/engine/GameObject.h"

namespace Gameplay {

Platform::Vec3 ClickComponent::TapPoint() const {
    // The flag is never cleared, so after one press the stored point is returned even if the
    // object moves.
    if (pressed_) {
        return tapPoint_;
    }
    Platform::Vec3 position = gameObject().transform().position();
    position.z = 0.0f;
    return position;
}

void ClickComponent::OnPointerDown(const Platform::UI::PointerEvent& event) {
    tapPoint_ = {event.worldPosition.x, event.worldPosition.y, 0.0f};
    pressed_ = true;
    // Raised last, so whatever reacts to the trigger finds this press's point already stored.
    onClicked_.Invoke(0);
}

}  // namespace Gameplay
