#pragma once

#include <optional>
#include <string_view>

#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/gameplay/components/ObjectPath.h"

// Readers for the member kinds of component data that the serialization kit
// has no conversion of its own for. Each leaves its field alone when the
// member is missing and throws Platform::Serialization::ReadError, naming the
// member, when it has the wrong kind.
namespace Gameplay::ComponentFields {

// A text: the path of an object from the component's own (see ObjectPath).
void ReadObjectPath(const ComponentData& data, std::string_view name, std::optional<ObjectPath>& field);

}  // namespace Gameplay::ComponentFields
