#pragma once

#include <memory>

#include "framework/core/pools/Pool.h"
#include "framework/core/pools/ScenePoolSettings.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/math/Vector.h"

namespace Modules::Pool {

// A pool of scene objects keyed by the template they are made from (the same
// template object, not an equal copy).
class ScenePool : public Pool<std::shared_ptr<const Platform::ObjectTemplate>> {
public:
    using Template = std::shared_ptr<const Platform::ObjectTemplate>;

    // A complete pool: built, then each settings row prepared in order.
    static std::unique_ptr<ScenePool> Create(const ScenePoolSettings& poolSettings,
                                             Platform::Transform& instanceContainer);

    // Spawn<T>(key), then places the handed-out object at the world `position`
    // and `rotation` (degrees). Null, and nothing placed, when the object
    // carries no T.
    template <class T>
    T* Spawn(const Template& key, Platform::Vec3 position, float rotation);
    using Pool::Spawn;

    // Unfreeze<T>(instance), then places the instance at `position` and
    // `rotation` whether or not it was frozen; gives what Unfreeze gave.
    template <class T>
    T* Respawn(Platform::GameObject& instance, Platform::Vec3 position, float rotation);

protected:
    ScenePool(const ScenePoolSettings& poolSettings, Platform::Transform& instanceContainer)
        : Pool(poolSettings, instanceContainer) {}

    // A copy of the template under the container, placed where the template
    // says relative to it, then OnCreated. Throws std::invalid_argument for a
    // null template.
    Platform::GameObject& CreateObject(const Template& reference) override;

    // Sets the world position and rotation of `transform` in one step.
    static void Place(Platform::Transform& transform, Platform::Vec3 position, float rotation);
};

template <class T>
T* ScenePool::Spawn(const Template& key, Platform::Vec3 position, float rotation) {
    T* component = Spawn<T>(key);
    if (component != nullptr) {
        Place(component->transform(), position, rotation);
    }
    return component;
}

template <class T>
T* ScenePool::Respawn(Platform::GameObject& instance, Platform::Vec3 position, float rotation) {
    T* component = Unfreeze<T>(instance);
    Place(instance.transform(), position, rotation);
    return component;
}

}  // namespace Modules::Pool
