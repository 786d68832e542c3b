#pragma once

#include <string>

#include "framework/ui/flow/Flow.h"
#include "framework/ui/flow/IEnterState.h"
#include "framework/ui/flow/IExitState.h"
#include "framework/ui/states/StateAttribute.h"
#include "platform/core/Event.h"

namespace Modules::States {

// A ready-made state keyed "State1" that raises an event on entry and on exit
// and moves the flow on by key while it is current.
class SimpleState : public IEnterState, public IExitState, public StateAttribute<"State1"> {
public:
    Platform::Event<> OnEntered;
    Platform::Event<> OnExited;

    // Keeps the flow, then raises OnEntered.
    void OnEnter(Flow& flow) override;
    // Drops the flow, then raises OnExited.
    void OnExit() override;

    // Asks the flow to move to the state keyed `state`; nothing happens while
    // this state is not current.
    void MoveNext(const std::string& state);

private:
    Flow* flow_ = nullptr;  // the machine's owner's flow, held only while current
};

}  // namespace Modules::States
