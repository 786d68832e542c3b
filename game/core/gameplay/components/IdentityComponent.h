#pragma once

#include <string>
#include <string_view>

#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/gameplay/components/Entity.h"
#include "game/core/gameplay/components/IdentityConstants.h"

namespace Gameplay {

// Who an entity is, for the systems that address entities by identity.
class IdentityComponent : public Modules::Systems::BaseComponent<Entity> {
public:
    static constexpr std::string_view TYPE_TAG = "IdentityComponent";

    const std::string& ID() const { return id_; }

    // Reads "ID". Throws Platform::Serialization::ReadError for a member that is not a text.
    void ReadFields(const ComponentData& data);

private:
    std::string id_{IdentityConstants::POBBEL_ID};
};

}  // namespace Gameplay
