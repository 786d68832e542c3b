/*
 * Maps linear progress to eased progress with one formula per ease. Both ends are settled before
 * the switch, so the formulas only see `t` strictly between 0 and 1 and the ends are exact, free
 * of rounding.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Tweening {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The usual overshoot of the back eases: about 10% past the end.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation because comparisons with NaN are false, so `t <= 0.0f` would let it
    // through.
    if (!(t > 0.0f)) {
        return 0.0f;  // also not-a-number
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1.0f - t;
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        }
        case Ease::InBack:
            // Negative early on: at t = 0.5 this gives about -0.088, so setters must accept values
            // outside the range.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float s = 2.0f * t;
                return 0.5f * s * s * ((kBackInOut + 1.0f) * s - kBackInOut);
            }
            const float s = 2.0f * t - 2.0f;
            // Both halves meet at 0.5: here s = -1 at t = 0.5, giving 0.5 * (-1 + 2).
            return 0.5f * (s * s * ((kBackInOut + 1.0f) * s + kBackInOut) + 2.0f);
        }
    }
    return t;
}

}  // namespace Platform::Tweening
