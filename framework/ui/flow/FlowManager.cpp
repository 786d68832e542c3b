/*
 * Checks a flow's settings, builds the state machine from them and starts it on the first Execute.
 * The flow made there routes the states' move requests back into the machine.
 */
#include "framework/ui/flow/FlowManager.h"

#include <string>
#include <utility>

namespace Modules::States {

namespace {

IState* FindEntryState(const StateMachineSettings* settings, const std::vector<IState*>& states) {
    if (settings == nullptr) {
        throw FlowSettingsError("FlowManager: the state machine settings are needed");
    }
    if (settings->EntryState().empty()) {
        throw FlowSettingsError("FlowManager: the state machine settings name no entry state");
    }
    // A temporary machine, made only for its key lookup. The state it returns is the caller's, so
    // the pointer stays good after `lookup` is gone.
    const StateMachine lookup(nullptr, states, {});
    IState* entry = lookup.FindStateByKey(settings->EntryState());
    if (entry == nullptr) {
        throw FlowSettingsError("FlowManager: no given state carries the entry state's key \"" +
                                settings->EntryState() + "\"");
    }
    return entry;
}

}  // namespace

FlowManager::FlowManager(std::shared_ptr<const StateMachineSettings> settings, std::vector<IState*> states) {
    // Must run before `states` is moved into the machine; it also rules out null settings before
    // they are read below.
    IState* entry = FindEntryState(settings.get(), states);
    machine_ = std::make_unique<StateMachine>(entry, std::move(states), settings->Transitions());
}

void FlowManager::Execute() {
    // A filled flow_ doubles as the mark that the flow has started.
    if (flow_) {
        return;
    }
    StateMachine& machine = *machine_;
    flow_.emplace(
        [&machine](Flow& flow, const std::vector<std::string>& types) { machine.MoveNext(flow, types); },
        [&machine](Flow& flow) { machine.MovePrevious(flow); });
    machine.Enter(*flow_);
}

}  // namespace Modules::States
