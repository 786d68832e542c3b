#pragma once

#include "framework/core/pools/IPoolable.h"

namespace Modules::Pool {

template <class O>
class Pool;

// The current pool (the one constructed last, unless SetPool chose another),
// and how a poolable component sends its object back to it. Main thread only.
class PoolExtensions {
public:
    PoolExtensions() = delete;

    // Makes `pool` the current pool (null: none). The pool must outlive its
    // time as the current one; a pool that goes while current leaves none.
    static void SetPool(Pool<void>* pool);
    static Pool<void>* CurrentPool();

    // When `self` is a component on a scene object and a pool is current: that
    // pool's Despawn with the object, and true. With no current pool: a warning
    // in the log, and false. For any other IPoolable: nothing, and false.
    static bool Despawn(IPoolable& self);

private:
    friend class Pool<void>;
    // Leaves no current pool when `pool` is the current one.
    static void ForgetPool(const Pool<void>* pool);
};

}  // namespace Modules::Pool
