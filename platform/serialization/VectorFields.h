#pragma once

#include <string_view>

#include "platform/math/Vector.h"
#include "platform/serialization/Json.h"

// Readers for the math values of editor data, which the kit has no conversion
// of its own for. Each reads the member `name` of `object` and leaves `field`
// alone when the member is missing; a missing coordinate keeps its value. A
// member of the wrong kind throws ReadError naming it.
namespace Platform::Serialization {

// {"x", "y"}
void ReadVectorMember(const Json& object, std::string_view name, Vec2& field);
// {"x", "y", "z"}
void ReadVectorMember(const Json& object, std::string_view name, Vec3& field);
// {"x", "y", "z", "w"}
void ReadVectorMember(const Json& object, std::string_view name, Vec4& field);
// {"r", "g", "b", "a"}
void ReadColorMember(const Json& object, std::string_view name, Color& field);

}  // namespace Platform::Serialization
