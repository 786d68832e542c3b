#pragma once

#include <string_view>

#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/Entity.h"

namespace Gameplay {

// Shows and hides an entity through the scene object that carries this component.
class ActivityComponent : public Modules::Systems::BaseComponent<Entity> {
public:
    static constexpr std::string_view TYPE_TAG = "ActivityComponent";

    // The object's own active flag (its parents' flags aside).
    bool IsActive() const;
    // Activates or deactivates the object.
    void SetIsActive(bool isActive);
};

}  // namespace Gameplay
