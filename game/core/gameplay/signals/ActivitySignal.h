#pragma once

#include <string>
#include <utility>

namespace Gameplay {

// Switches the activity of the entities that carry an identity and an activity
// component on or off.
struct ActivitySignal {
    ActivitySignal(std::string entityId, bool active) : id(std::move(entityId)), isActive(active) {}

    std::string id;
    bool isActive = false;
};

}  // namespace Gameplay
