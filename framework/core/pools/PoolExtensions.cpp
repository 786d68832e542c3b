#include "framework/core/pools/PoolExtensions.h"

#include "framework/core/pools/Pool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace Modules::Pool {

namespace {
Pool<>* currentPool = nullptr;
}  // namespace

void PoolExtensions::SetPool(Pool<>* pool) {
    currentPool = pool;
}

Pool<>* PoolExtensions::CurrentPool() {
    return currentPool;
}

void PoolExtensions::ForgetPool(const Pool<>* pool) {
    if (currentPool == pool) {
        currentPool = nullptr;
    }
}

bool PoolExtensions::Despawn(IPoolable& self) {
    auto* component = dynamic_cast<Platform::Component*>(&self);
    if (component == nullptr) {
        return false;
    }
    if (currentPool == nullptr) {
        Platform::Log::Warning(
            "PoolExtensions: Despawn was asked for with no pool current; the object stays");
        return false;
    }
    currentPool->Despawn(component->gameObject());
    return true;
}

}  // namespace Modules::Pool
