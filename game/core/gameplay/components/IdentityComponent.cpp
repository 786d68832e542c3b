/*
 * Reads the identity text straight into the field, which holds "pobbel" until then.
 */
#include "game/core/gameplay/components/IdentityComponent.h"

#include "platform/serialization/JsonDocument.h"

namespace Gameplay {

void IdentityComponent::ReadFields(const ComponentData& data) {
    Platform::Serialization::ReadMember(data, "ID", id_);
}

}  // namespace Gameplay
