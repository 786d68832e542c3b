#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/flow/Flow.h"
#include "framework/ui/flow/IState.h"
#include "framework/ui/flow/Transition.h"

namespace Modules::States {

// A move asked for while the machine was entering or leaving states.
class FlowError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A graph of states keyed by their StateAttribute, with a set of current
// states and a stack of the sets left behind. The states are the caller's and
// must outlive the machine. Main thread only.
class StateMachine {
public:
    // The current set starts as `entryState` alone (empty when null); nothing
    // is entered until Enter.
    StateMachine(IState* entryState, std::vector<IState*> states, std::vector<Transition> transitions);

    // Calls OnEnter(flow) of every current state that implements IEnterState.
    void Enter(Flow& flow);

    // Gathers the targets of every transition out of a current state, in
    // transition order, keeping only those keyed in `types` (all of them when
    // `types` is empty); a key that no state has is skipped. When none is
    // found nothing happens. Otherwise the current states are left (OnExit),
    // their set is pushed, and the targets become current, each once, and are
    // entered in the order first reached.
    void MoveNext(Flow& flow, const std::vector<std::string>& types = {});

    // Leaves the current states and enters again the set left by the last
    // MoveNext (popping it). Nothing happens when the stack is empty.
    void MovePrevious(Flow& flow);

    // The current states, in the order they were entered.
    const std::vector<IState*>& CurrentStates() const { return currentStates_; }
    // How many sets a MovePrevious could go back to.
    std::size_t StackDepth() const { return stack_.size(); }

    // The first state, in the given order, whose class carries the key `key`;
    // null when none does.
    IState* FindStateByKey(const std::string& key) const;

private:
    void Exit();
    void ReplaceCurrent(const std::vector<IState*>& states);
    void ThrowIfWalking(const char* operation) const;

    std::vector<IState*> states_;
    std::vector<Transition> transitions_;
    std::vector<IState*> currentStates_;
    std::vector<std::vector<IState*>> stack_;
    // True while OnEnter or OnExit calls run: the current set must not change then.
    bool walking_ = false;
};

}  // namespace Modules::States
