#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/core/loop/IExecutable.h"
#include "framework/ui/flow/Flow.h"
#include "framework/ui/flow/IState.h"
#include "framework/ui/flow/StateMachine.h"
#include "framework/ui/flow/StateMachineSettings.h"
#include "platform/di/Types.h"

namespace Modules::States {

// A flow's settings that name no state to start from, or a state none of the
// given states is.
class FlowSettingsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Builds a state machine from its settings and the given states, and enters it
// from the settings' entry state on the run-once step.
class FlowManager : public Loop::IExecutable {
public:
    using Dependencies =
        Platform::DI::Types<std::shared_ptr<const StateMachineSettings>, std::vector<IState*>>;

    // Throws FlowSettingsError when the settings are null, name no entry state,
    // or name one that no given state carries.
    FlowManager(std::shared_ptr<const StateMachineSettings> settings, std::vector<IState*> states);

    // Makes the flow the states move the machine through, then enters the
    // entry state. Running it again does nothing.
    void Execute() override;

    const StateMachine& Machine() const { return *machine_; }

private:
    std::unique_ptr<StateMachine> machine_;
    std::optional<Flow> flow_;
};

}  // namespace Modules::States
