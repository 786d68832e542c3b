/*
 * Reads a state machine's entry key and transitions from JSON, checking the shape of each part on
 * the way.
 */
#include "framework/ui/flow/StateMachineSettings.h"

#include <nlohmann/json.hpp>

#include "framework/core/common/JsonFields.h"

namespace Modules::States {

void from_json(const nlohmann::ordered_json& data, StateMachineSettings& settings) {
    namespace Json = Common::Json;
    Json::RequireObject(data, "a StateMachineSettings");
    Json::ReadMember(data, "EntryState", settings.entryState_);
    const auto transitions = data.find("Transitions");
    // A missing list keeps the transitions already held, whereas an empty list replaces them with
    // none.
    if (transitions == data.end()) {
        return;
    }
    if (!transitions->is_array()) {
        throw Json::ReadError("StateMachineSettings: \"Transitions\" must be a list of transitions");
    }
    std::vector<Transition> read;
    for (std::size_t index = 0; index < transitions->size(); ++index) {
        const auto& entry = (*transitions)[index];
        // Puts the position, counted from zero, into the error text: the third entry is
        // "Transitions[2]".
        const std::string name = "Transitions[" + std::to_string(index) + "]";
        Json::RequireObject(entry, name);
        Transition transition;
        Json::ReadMember(entry, "from", transition.from);
        Json::ReadMember(entry, "to", transition.to);
        read.push_back(std::move(transition));
    }
    // Replaced only once the whole list has been read, so a bad entry leaves the earlier
    // transitions in place.
    settings.transitions_ = std::move(read);
}

}  // namespace Modules::States
