/*
 * Keeps one pointer position for the whole process, not one per scene, and turns it into a world
 * point through the scene's main camera. The camera is searched for anew on each call, so enabling
 * or destroying one takes effect at the next query.
 */
#include "platform/ui/Pointer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasCamera.h"

namespace Platform::UI {
namespace {

Vec2& State() {
    static Vec2 position{};
    return position;
}

}  // namespace

Vec2 Pointer::position() {
    return State();
}

void Pointer::SetPosition(Vec2 pixel) {
    State() = pixel;
}

void Pointer::Reset() {
    State() = {};
}

const ICanvasCamera* Pointer::MainCamera(const Scene& scene) {
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        const GameObject& object = scene.GetObjectAt(i);
        if (object.IsDestroying()) {
            continue;
        }
        // Every component is tested against the interface, so any class that implements it can
        // serve as the camera.
        for (const Component* component : object.GetComponents<Component>()) {
            if (const auto* camera = dynamic_cast<const ICanvasCamera*>(component);
                camera != nullptr && component->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

Vec3 Pointer::WorldPosition(const Scene& scene) {
    const Vec2 pixel = position();
    if (const ICanvasCamera* camera = MainCamera(scene)) {
        Vec3 world = camera->ScreenToWorldPoint(pixel);
        // Overwrites whatever depth the camera gave, so both paths return a point on the z 0
        // plane.
        world.z = 0.0f;
        return world;
    }
    return {pixel.x, pixel.y, 0.0f};
}

}  // namespace Platform::UI
