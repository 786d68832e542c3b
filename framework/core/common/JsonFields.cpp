/*
 * Implements the checked reading of JSON members into text, flag and text-list fields. Each
 * ReadMember overload looks its member up with FindMember, leaves the field alone when there is
 * none, and otherwise checks the kind before assigning. Failed checks end in ReadError, built by
 * the two Throw helpers, which the number templates in the header share.
 */
#include "framework/core/common/JsonFields.h"

namespace Modules::Common::Json {

void RequireObject(const nlohmann::ordered_json& data, std::string_view typeName) {
    // A lookup in a non-object finds nothing, so without this check a list or a null would pass
    // for an object with no members and silently leave the defaults in place.
    if (!data.is_object()) {
        throw ReadError(std::string(typeName) + " must be a JSON object, not " + data.dump());
    }
}

std::string ToString(const nlohmann::ordered_json& value, std::string_view name) {
    if (!value.is_string()) {
        detail::ThrowWrongKind(name, "a text", value);
    }
    return value.get<std::string>();
}

void ReadMember(const nlohmann::ordered_json& object, std::string_view name, std::string& field) {
    if (const auto* member = detail::FindMember(object, name)) {
        field = ToString(*member, name);
    }
}

void ReadMember(const nlohmann::ordered_json& object, std::string_view name, bool& field) {
    if (const auto* member = detail::FindMember(object, name)) {
        // Numbers and texts are refused too: neither 1 nor "true" counts as a flag.
        if (!member->is_boolean()) {
            detail::ThrowWrongKind(name, "true or false", *member);
        }
        field = member->get<bool>();
    }
}

void ReadMember(const nlohmann::ordered_json& object, std::string_view name,
                std::vector<std::string>& field) {
    const auto* member = detail::FindMember(object, name);
    if (member == nullptr) {
        return;
    }
    if (!member->is_array()) {
        detail::ThrowWrongKind(name, "a list of texts", *member);
    }
    // The list is built aside, so ["a", 3] throws at 3 with the field still holding its old texts.
    // An empty list does replace the field, unlike a missing member.
    std::vector<std::string> texts;
    texts.reserve(member->size());
    for (const auto& element : *member) {
        texts.push_back(ToString(element, name));
    }
    field = std::move(texts);
}

namespace detail {

void ThrowWrongKind(std::string_view name, std::string_view expected, const nlohmann::ordered_json& value) {
    throw ReadError("member \"" + std::string(name) + "\" must be " + std::string(expected) + ", not " +
                    value.dump());
}

void ThrowOutOfRange(std::string_view name, const nlohmann::ordered_json& value, std::string_view lowest,
                     std::string_view highest) {
    throw ReadError("member \"" + std::string(name) + "\": " + value.dump() + " is outside the range from " +
                    std::string(lowest) + " to " + std::string(highest));
}

const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object, std::string_view name) {
    const auto found = object.find(name);
    // A member whose value is null counts as found, so it fails the caller's kind check. The
    // pointer refers into `object` and must not outlive it.
    return found == object.end() ? nullptr : &*found;
}

}  // namespace detail

}  // namespace Modules::Common::Json
