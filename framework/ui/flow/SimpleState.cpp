/*
 * Turns the machine's entry and exit calls into events and forwards moves while flow_ is set.
 */
#include "framework/ui/flow/SimpleState.h"

namespace Modules::States {

void SimpleState::OnEnter(Flow& flow) {
    flow_ = &flow;
    OnEntered.Raise();
}

void SimpleState::OnExit() {
    // Cleared first, so MoveNext called from an OnExited handler does nothing.
    flow_ = nullptr;
    OnExited.Raise();
}

void SimpleState::MoveNext(const std::string& state) {
    if (flow_ != nullptr) {
        flow_->MoveNext({state});
    }
}

}  // namespace Modules::States
