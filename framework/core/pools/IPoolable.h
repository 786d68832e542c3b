#pragma once

namespace Modules::Pool {

// Marks a scene component that can send its object back to the current pool
// through PoolExtensions::Despawn.
class IPoolable {
public:
    virtual ~IPoolable() = default;

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) = default;
    IPoolable& operator=(const IPoolable&) = default;
};

}  // namespace Modules::Pool
