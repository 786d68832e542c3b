#pragma once

namespace Modules::States {

// A state of a transition-graph state machine, named by the StateAttribute key
// of its class. A state that wants to know of entry or exit implements
// IEnterState or IExitState as well.
class IState {
public:
    virtual ~IState() = default;

protected:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
};

}  // namespace Modules::States
