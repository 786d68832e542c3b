#pragma once

#include <string>

#include "framework/ui/states/StateOptions.h"

namespace Modules::States {

// What to open, how, and on which layer. States may derive their own arguments
// (extra fields); the manager hands the very object it was given to the state.
class StateArguments {
public:
    explicit StateArguments(std::string stateKey,
                            StateOptions stateOptions = StateOptions::ClosePreviousAndAddToStack,
                            int stateLayer = 0)
        : key(std::move(stateKey)), options(stateOptions), layer(stateLayer) {}
    virtual ~StateArguments() = default;

    std::string key;
    StateOptions options;
    int layer;
};

}  // namespace Modules::States
