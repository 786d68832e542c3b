#pragma once

#include <string_view>

#include "platform/serialization/Json.h"
#include "platform/serialization/detail/ReadDocument.h"
#include "platform/serialization/detail/WriteDocument.h"

namespace Platform::Serialization {

// Values the kit carries: records (a static Fields() list), std::vector,
// std::optional (null when empty), bool, integers, float, double, std::string
// (UTF-8), enumerations described by Platform::EnumInfo (stored as their
// underlying integer, only declared members accepted), std::unique_ptr / std::shared_ptr
// of a base with PolymorphicSubtypes (null when empty), and types with their
// own nlohmann to_json/from_json for ordered_json. Such a type's from_json is
// checked only as far as it reads its members with ReadMember below: the
// library's own get<int>() and the like convert without range checks.

// The JSON document of value, members in declaration order. Throws WriteError
// for what would not load again: a NaN or infinite number, text that is not
// UTF-8, an undefined enumerator, an unlisted subtype.
template <class T>
Json ToJson(const T& value) {
    return detail::MakeDocument(value, nullptr);
}

// A new T read from a document. A member that the document lacks keeps the
// value T's default constructor gives it; members T does not know are ignored.
// Throws ReadError, naming the member's path, for a value of the wrong JSON
// kind, a number that T's member cannot hold exactly (beyond the integer
// type's range, a fraction for an integer, beyond float's range), an undefined
// enumerator, a missing or unknown "$type" tag.
template <class T>
T FromJson(const Json& json) {
    T value{};
    detail::ReadInto(json, value, nullptr);
    return value;
}

// For the from_json of a type with its own conversions: reads the member name
// of object into out with the kit's checks, leaving out unchanged when the
// member is missing. Errors carry the member's path, which the enclosing read
// puts behind its own.
template <class T>
void ReadMember(const Json& object, std::string_view name, T& out) {
    if (!object.is_object()) {
        detail::ThrowReadError(nullptr, "expected an object, found " + detail::DescribeKind(object));
    }
    const auto member = object.find(name);
    if (member == object.end()) {
        return;
    }
    const detail::PathStep step = detail::MemberStep(nullptr, name);
    detail::ReadInto(*member, out, &step);
}

}  // namespace Platform::Serialization
