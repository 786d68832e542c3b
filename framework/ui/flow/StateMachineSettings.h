#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/flow/Transition.h"
#include "platform/assets/Asset.h"

namespace Modules::States {

// The graph of a FlowManager's machine. Stored as
// {"EntryState": key, "Transitions": [{"from": key, "to": [key, ...]}, ...]}.
class StateMachineSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "StateMachineSettings";

    StateMachineSettings() = default;
    StateMachineSettings(std::string entryState, std::vector<Transition> transitions)
        : entryState_(std::move(entryState)), transitions_(std::move(transitions)) {}

    // The key of the state the flow starts in.
    const std::string& EntryState() const { return entryState_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }

private:
    friend void from_json(const nlohmann::ordered_json& data, StateMachineSettings& settings);

    std::string entryState_;
    std::vector<Transition> transitions_;
};

// Reads the members that are present. Throws Common::Json::ReadError naming the
// member when one is of the wrong kind (a transition that is not an object, a
// "to" that is not a list of texts).
void from_json(const nlohmann::ordered_json& data, StateMachineSettings& settings);

}  // namespace Modules::States
