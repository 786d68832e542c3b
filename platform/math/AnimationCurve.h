#pragma once

#include <tuple>
#include <vector>

#include "platform/serialization/Field.h"

namespace Platform {

// One point of an animation curve: the curve's value at a time. A record of
// the serialization kit ({"time", "value"}), so editor data holds a curve as a
// list of them.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;

    static constexpr auto Fields() {
        using Serialization::Field;
        return std::tuple{Field{"time", &Keyframe::time}, Field{"value", &Keyframe::value}};
    }

    friend constexpr bool operator==(Keyframe, Keyframe) = default;
};

// A curve of values over time through keyframes, evaluated by straight lines
// between neighbouring keys and held flat before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time (equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Platform
