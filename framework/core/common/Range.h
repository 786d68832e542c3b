#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>

namespace Modules::Common {

// A float interval. Nothing requires `min` <= `max`; both operations work either way.
struct Range {
    float min = 0.0f;
    float max = 0.0f;

    constexpr Range() = default;
    constexpr Range(float low, float high) : min(low), max(high) {}

    // A uniform float between `min` and `max`, both ends included, drawn from the
    // engine's shared random source.
    float GetRandom() const;

    // `min` + clamp(t, 0, 1) * (`max` - `min`); a not-a-number `t` gives not-a-number.
    constexpr float Lerp(float t) const { return min + std::clamp(t, 0.0f, 1.0f) * (max - min); }

    friend constexpr bool operator==(const Range&, const Range&) = default;
};

// Writes {"min": ..., "max": ...}.
void to_json(nlohmann::ordered_json& json, const Range& range);
// Reads the members present; a missing member keeps its value. Throws
// Json::ReadError for a non-object or a number a float cannot hold.
void from_json(const nlohmann::ordered_json& json, Range& range);

}  // namespace Modules::Common
