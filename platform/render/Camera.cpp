/*
 * Converts between screen pixels and world points using the camera object's position and rotation,
 * and picks a scene's main camera. The two conversions undo each other in x and y: one scales,
 * turns and shifts from the screen's centre, the other shifts back, turns back and scales.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives about (0, 1).
Vec2 Rotated(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 ScreenCentre() {
    return {static_cast<float>(UI::Screen::width()) * 0.5f, static_cast<float>(UI::Screen::height()) * 0.5f};
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        const GameObject& object = scene.GetObjectAt(i);
        if (object.IsDestroying()) {
            continue;
        }
        for (Camera* camera : object.GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // pixelsPerUnit divides by the size, so it has to stay positive and finite; a refused value
    // leaves the previous one in place.
    if (std::isfinite(size) && size > 0.0f) {
        orthographicSize_ = size;
    }
}

float Camera::pixelsPerUnit() const {
    // At a screen height of 1080 and size 5 this is 1080 / 10 = 108.
    return static_cast<float>(UI::Screen::height()) / (2.0f * orthographicSize_);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel) const {
    const Vec2 offset = (pixel - ScreenCentre()) * (1.0f / pixelsPerUnit());
    const Vec2 turned = Rotated(offset, transform().rotation());
    const Vec3 eye = transform().position();
    return {eye.x + turned.x, eye.y + turned.y, 0.0f};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const Vec2 local = Rotated({world.x - eye.x, world.y - eye.y}, -transform().rotation());
    return ScreenCentre() + local * pixelsPerUnit();
}

}  // namespace Platform
