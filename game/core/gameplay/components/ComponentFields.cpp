/*
 * Reads an object path through an optional string, so a missing member leaves the caller's field
 * as it was and a present one replaces it.
 */
#include "game/core/gameplay/components/ComponentFields.h"

#include <string>

#include "platform/serialization/JsonDocument.h"

namespace Gameplay::ComponentFields {

void ReadObjectPath(const ComponentData& data, std::string_view name, std::optional<ObjectPath>& field) {
    std::optional<std::string> path;
    Platform::Serialization::ReadMember(data, name, path);
    if (path.has_value()) {
        field = ObjectPath(std::move(*path));
    }
}

}  // namespace Gameplay::ComponentFields
