#pragma once

#include "framework/core/systems/IRegistrable.h"

namespace Modules::Systems {

// A system that learns of entities as they register and unregister.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Register(IRegistrable& registrable) = 0;
    virtual void Unregister(IRegistrable& registrable) = 0;
};

}  // namespace Modules::Systems
