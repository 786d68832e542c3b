#pragma once

#include "framework/ui/flow/IState.h"

namespace Modules::States {

class Flow;

// A state told when the machine enters it.
class IEnterState : public virtual IState {
public:
    // The machine entered this state; `flow` moves the machine on while the
    // state is current (never from inside this call).
    virtual void OnEnter(Flow& flow) = 0;
};

}  // namespace Modules::States
