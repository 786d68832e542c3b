#pragma once

#include <string>
#include <utility>

namespace Gameplay {

// Switches the activity of the entities that carry an identity and an activity
// component on or off.
struct ActivitySignal {
    ActivitySignal(std::string id, bool isActive) : id(std::move(id)), isActive(isActive) {}

    std::string id;
    bool isActive = false;
};

}  // namespace Gameplay
