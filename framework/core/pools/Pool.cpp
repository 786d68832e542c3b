#include "framework/core/pools/Pool.h"

#include "framework/core/pools/PoolExtensions.h"

namespace Modules::Pool {

Pool<void>::Pool() {
    PoolExtensions::SetPool(this);
}

Pool<void>::~Pool() {
    PoolExtensions::ForgetPool(this);
}

}  // namespace Modules::Pool
