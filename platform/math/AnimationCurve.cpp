#include "platform/math/AnimationCurve.h"

#include <algorithm>

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Not after the first key, or not a number (which would find no segment):
    // the first key's value.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    const auto previous = next - 1;
    const float span = next->time - previous->time;
    const float progress = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return previous->value + (next->value - previous->value) * progress;
}

}  // namespace Platform
