#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Modules::States {

// One edge group of the graph: from the state keyed `from` to each state keyed
// in `to`.
struct Transition {
    Transition() = default;
    Transition(std::string source, std::vector<std::string> targets)
        : from(std::move(source)), to(std::move(targets)) {}

    std::string from;
    std::vector<std::string> to;

    friend bool operator==(const Transition&, const Transition&) = default;
};

}  // namespace Modules::States
