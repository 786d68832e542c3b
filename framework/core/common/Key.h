#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "platform/serialization/JsonTextOut.h"

namespace Modules::Common {

// The identity of a configured item (a currency, a resource, a sound...): a key group
// and an index within the group. A plain value, compared field by field, hashed
// without allocation, stored as {"id", "value"}.
struct Key {
    std::int32_t id = 0;     // The key group.
    std::int32_t value = 0;  // The index within the group.

    constexpr Key() = default;
    constexpr Key(std::int32_t group, std::int32_t index) : id(group), value(index) {}

    // Equal when both the group and the index are equal.
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// Writes {"id": ..., "value": ...}.
void to_json(nlohmann::ordered_json& json, const Key& key);
// Writes the same text straight into a record's text.
void AppendJsonText(Platform::Serialization::JsonTextOut& out, const Key& key);
// Reads the members present; a missing member keeps its value. Throws
// Json::ReadError for a non-object, a non-whole number, or a number outside 32 bits.
void from_json(const nlohmann::ordered_json& json, Key& key);

}  // namespace Modules::Common

// Mixes both fields into one hash, so keys of one group spread over the buckets.
template <>
struct std::hash<Modules::Common::Key> {
    std::size_t operator()(const Modules::Common::Key& key) const noexcept {
        std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.id)) << 32) |
                             static_cast<std::uint32_t>(key.value);
        // A 64-bit finaliser: every input bit reaches every output bit.
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        bits *= 0xc4ceb9fe1a85ec53ULL;
        bits ^= bits >> 33;
        return static_cast<std::size_t>(bits);
    }
};
