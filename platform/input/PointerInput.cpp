/*
 * Offers a press to the overlays, the widgets and the world in that order, and remembers which one
 * took it until the release. Only a widget hears of the pointer again: moves and the release go to
 * the event system when pressTarget_ is Widget, while overlays and colliders get the press alone.
 */
#include "platform/input/PointerInput.h"

#include "platform/engine/Engine.h"
#include "platform/input/ColliderRaycast.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayStack.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

PointerInput::PointerInput(Engine& engine, UI::EventSystem& events, const OverlayStack& overlays)
    : engine_(engine), events_(events), overlays_(overlays) {}

PointerTarget PointerInput::PointerDown(Vec2 pixel) {
    if (pressed_) {
        PointerUp(pixel);
    }
    // Set even if nothing takes the press, so isPressed() follows the pointer and not the target.
    pressed_ = true;
    pressTarget_ = PointerTarget::None;
    Scene& scene = engine_.scene();
    if (overlays_.PointerDown(pixel)) {
        pressTarget_ = PointerTarget::Overlay;
    } else if (events_.PointerDown(scene, pixel)) {
        pressTarget_ = PointerTarget::Widget;
    } else if (const Camera* camera = Camera::Main(scene)) {
        // Colliders are tested in the plane, so the z of the world point is dropped. Without a
        // main camera the world gets no press.
        const Vec3 world = camera->ScreenToWorldPoint(pixel);
        if (DeliverColliderPointerDown(scene, {world.x, world.y}, pixel)) {
            pressTarget_ = PointerTarget::World;
        }
    }
    return pressTarget_;
}

void PointerInput::PointerMove(Vec2 pixel) {
    if (pressed_ && pressTarget_ == PointerTarget::Widget) {
        events_.PointerMove(engine_.scene(), pixel);
    }
}

void PointerInput::PointerUp(Vec2 pixel) {
    if (!pressed_) {
        return;
    }
    const PointerTarget target = pressTarget_;
    // The state is cleared before the event system is called, so a click handler that starts a new
    // press finds the pointer released, and its press is not wiped afterwards.
    pressed_ = false;
    pressTarget_ = PointerTarget::None;
    if (target == PointerTarget::Widget) {
        events_.PointerUp(engine_.scene(), pixel);
    }
}

PointerTarget PointerInput::Tap(Vec2 pixel) {
    const PointerTarget target = PointerDown(pixel);
    PointerUp(pixel);
    return target;
}

PointerTarget PointerInput::ClickByName(std::string_view name) {
    if (overlays_.PressByName(name)) {
        return PointerTarget::Overlay;
    }
    if (events_.ClickByName(engine_.scene(), name)) {
        return PointerTarget::Widget;
    }
    return PointerTarget::None;
}

}  // namespace Platform
