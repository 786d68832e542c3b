#pragma once

#include "framework/ui/flow/IState.h"

namespace Modules::States {

// A state told when the machine leaves it.
class IExitState : public virtual IState {
public:
    // The machine left this state; the flow it was given is no longer its own.
    virtual void OnExit() = 0;
};

}  // namespace Modules::States
