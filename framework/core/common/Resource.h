#pragma once

#include "framework/core/common/JsonFields.h"
#include "platform/serialization/JsonTextOut.h"

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace Modules::Common {

// An amount with its cap (capped resources use Resource<float>, counted progress
// Resource<int>). Nothing keeps `value` within `max`: the owner does.
template <class T>
requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)struct Resource {
    T value{};  // The current amount.
    T max{};    // The cap.

    constexpr Resource() = default;
    constexpr Resource(T amount, T cap) : value(amount), max(cap) {}
    // A plain number converts to a resource whose amount and cap both equal it.
    constexpr Resource(T amount) : value(amount), max(amount) {}  // NOLINT(google-explicit-constructor)

    friend constexpr bool operator==(const Resource&, const Resource&) = default;
};

// Writes {"value": ..., "max": ...}.
template <class T>
void to_json(nlohmann::ordered_json& json, const Resource<T>& resource) {
    json = nlohmann::ordered_json{{"value", resource.value}, {"max", resource.max}};
}

// Writes the same text straight into a record's text; a float is written as
// the double it widens to, as in its document.
template <class T>
void AppendJsonText(Platform::Serialization::JsonTextOut& out, const Resource<T>& resource) {
    const auto number = [&out](T amount) {
        if constexpr (std::is_floating_point_v<T>) {
            out.Number(static_cast<double>(amount));
        } else if constexpr (std::is_signed_v<T>) {
            out.Number(static_cast<std::int64_t>(amount));
        } else {
            out.Number(static_cast<std::uint64_t>(amount));
        }
    };
    out.Raw(R"({"value":)");
    number(resource.value);
    out.Raw(R"(,"max":)");
    number(resource.max);
    out.Raw("}");
}

// Reads the members present; a missing member keeps its value. Throws Json::ReadError
// for a non-object or a number that T cannot hold.
template <class T>
void from_json(const nlohmann::ordered_json& json, Resource<T>& resource) {
    Json::RequireObject(json, "a Resource");
    Json::ReadMember(json, "value", resource.value);
    Json::ReadMember(json, "max", resource.max);
}

}  // namespace Modules::Common
