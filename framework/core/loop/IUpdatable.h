#pragma once

#include "framework/core/loop/UpdateType.h"

namespace Modules::Loop {

// An object that the loop manager calls on every pass of the lists it joins.
// The loop manager holds a plain reference: the object must stay alive, and its
// updateType() must not change, while it is listed.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    // The lists to join; read by LoopManager::Add and again by Remove.
    virtual UpdateType updateType() const { return UpdateType::PerFrame; }

    // One pass; `deltaTime` is in seconds (the fixed step's length in the
    // fixed-step list, the frame's delta time otherwise).
    virtual void Update(float deltaTime) = 0;

protected:
    IUpdatable() = default;
    IUpdatable(const IUpdatable&) = default;
    IUpdatable& operator=(const IUpdatable&) = default;
};

}  // namespace Modules::Loop
