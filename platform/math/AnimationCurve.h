#pragma once

#include <vector>

namespace Platform {

// One point of an animation curve: the curve's value at a time.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;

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
