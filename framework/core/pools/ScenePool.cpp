/*
 * Builds a pool of scene objects and supplies its scene-specific steps: copying a template under
 * the container, and placing an object in world space.
 */
#include "framework/core/pools/ScenePool.h"

#include <stdexcept>

namespace Modules::Pool {

std::unique_ptr<ScenePool> ScenePool::Create(const ScenePoolSettings& poolSettings,
                                             Platform::Transform& instanceContainer) {
    std::unique_ptr<ScenePool> pool(new ScenePool(poolSettings, instanceContainer));
    // Runs after construction because a virtual call made from a base constructor would not reach
    // this class's CreateObject.
    pool->PrepareRows();
    return pool;
}

Platform::GameObject& ScenePool::CreateObject(const Template& reference) {
    if (reference == nullptr) {
        throw std::invalid_argument("ScenePool: a row or a spawn names no template");
    }
    Platform::GameObject& copy =
        _instanceContainer.gameObject().scene().Instantiate(*reference, &_instanceContainer);
    OnCreated(copy);
    return copy;
}

void ScenePool::Place(Platform::Transform& transform, Platform::Vec3 position, float rotation) {
    const Platform::Transform* parent = transform.parent();
    // Takes off the parent's turn: 120 wanted under a parent at 90 gives a local 30.
    transform.SetLocalRotation(parent == nullptr ? rotation : rotation - parent->rotation());
    transform.SetPosition(position);
}

}  // namespace Modules::Pool
