/*
 * Moves a set of current states through a graph of keyed transitions. MoveNext and MovePrevious
 * share one sequence: leave the current states, replace the set, enter the new one. They differ in
 * where the set comes from, the transitions or stack_, and walking_ bars a further move while
 * states are being told.
 */
#include "framework/ui/flow/StateMachine.h"

#include <algorithm>
#include <utility>

#include "framework/ui/flow/IEnterState.h"
#include "framework/ui/flow/IExitState.h"
#include "framework/ui/states/StateAttribute.h"

namespace Modules::States {

namespace {

// Clears the walking flag however the walk ends.
class WalkGuard {
public:
    explicit WalkGuard(bool& walking) : walking_(walking) { walking_ = true; }
    // Sets false rather than the earlier value, so guards must not nest; within a move, Exit's
    // guard ends before Enter's begins.
    ~WalkGuard() { walking_ = false; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    bool& walking_;
};

bool Contains(const std::vector<IState*>& states, const IState* state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

StateMachine::StateMachine(IState* entryState, std::vector<IState*> states,
                           std::vector<Transition> transitions)
    : states_(std::move(states)), transitions_(std::move(transitions)) {
    if (entryState != nullptr) {
        currentStates_.push_back(entryState);
    }
}

IState* StateMachine::FindStateByKey(const std::string& key) const {
    for (IState* state : states_) {
        // IStateKeyed is not a base of IState, so the key is reached by a cast at run time. A null
        // or unkeyed state fails the cast and is passed over.
        const auto* keyed = dynamic_cast<const IStateKeyed*>(state);
        if (keyed != nullptr && keyed->StateKey() == key) {
            return state;
        }
    }
    return nullptr;
}

void StateMachine::Enter(Flow& flow) {
    ThrowIfWalking("Enter");
    const WalkGuard guard(walking_);
    for (IState* state : currentStates_) {
        if (auto* entering = dynamic_cast<IEnterState*>(state)) {
            entering->OnEnter(flow);
        }
    }
}

void StateMachine::Exit() {
    // Has no ThrowIfWalking of its own, since both callers check before they change anything.
    const WalkGuard guard(walking_);
    for (IState* state : currentStates_) {
        if (auto* exiting = dynamic_cast<IExitState*>(state)) {
            exiting->OnExit();
        }
    }
}

void StateMachine::MoveNext(Flow& flow, const std::vector<std::string>& types) {
    ThrowIfWalking("MoveNext");
    // Example: with A current and transitions A to [B, C] and C to [D], empty `types` gathers [B,
    // C] and {"C"} gathers [C]. D is not reached, because C was not current when the move began.
    std::vector<IState*> next;
    for (const Transition& transition : transitions_) {
        const IState* from = FindStateByKey(transition.from);
        if (from == nullptr || !Contains(currentStates_, from)) {
            continue;
        }
        for (const std::string& key : transition.to) {
            if (!types.empty() && std::find(types.begin(), types.end(), key) == types.end()) {
                continue;
            }
            if (IState* target = FindStateByKey(key)) {
                next.push_back(target);
            }
        }
    }
    if (next.empty()) {
        return;
    }
    Exit();
    // Pushed before ReplaceCurrent clears the set, and after Exit, so an OnExit that throws leaves
    // the stack and the current set as they were.
    stack_.push_back(currentStates_);
    ReplaceCurrent(next);
    Enter(flow);
}

void StateMachine::MovePrevious(Flow& flow) {
    ThrowIfWalking("MovePrevious");
    if (stack_.empty()) {
        return;
    }
    // Taken out before the pop destroys the stack's entry. The set being left is not pushed, so
    // going back cannot be undone by another MovePrevious.
    std::vector<IState*> previous = std::move(stack_.back());
    stack_.pop_back();
    Exit();
    ReplaceCurrent(previous);
    Enter(flow);
}

// Drops repeats, so a state reached by two transitions is entered once: [B, C, B] becomes [B, C].
void StateMachine::ReplaceCurrent(const std::vector<IState*>& states) {
    currentStates_.clear();
    for (IState* state : states) {
        if (!Contains(currentStates_, state)) {
            currentStates_.push_back(state);
        }
    }
}

void StateMachine::ThrowIfWalking(const char* operation) const {
    if (walking_) {
        throw FlowError(std::string("StateMachine: ") + operation +
                        " was asked for while states were being entered or left; move the flow after "
                        "OnEnter or OnExit has returned");
    }
}

}  // namespace Modules::States
