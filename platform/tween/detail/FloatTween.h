#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/tween/detail/TweenCore.h"

namespace Platform::Tweening::detail {

// A length of time that cannot break the clock: not negative, not infinite.
inline float SafeDuration(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// A callable that takes a float tween's value, other than the wrapped
// std::function, which the driver takes as it is (it may be empty).
template <class Setter>
inline constexpr bool kInlineFloatSetter = std::is_invocable_v<std::decay_t<Setter>&, float> &&
                                           !std::is_same_v<std::decay_t<Setter>, std::function<void(float)>>;
template <class Setter>
concept InlineFloatSetter = kInlineFloatSetter<Setter>;

// A float from one value to another, handed to a setter. The setter is kept in
// the tween itself, so a step calls it directly, with no separate block to reach.
template <class Setter>
class FloatTween final : public TweenCore {
public:
    FloatTween(float from, float to, float duration, Setter setter)
        : from_(from), to_(to), duration_(SafeDuration(duration)), setter_(std::move(setter)) {}
    float duration() const override { return duration_; }

private:
    void Render(float time) override {
        // An empty wrapped setter, or a null function pointer, sets nothing.
        if constexpr (std::is_same_v<Setter, std::function<void(float)>> || std::is_pointer_v<Setter>) {
            if (!setter_) {
                return;
            }
        }
        // At the end the setter gets the end value itself, not a rounded one.
        setter_(time >= duration_ ? to_ : from_ + (to_ - from_) * EasedProgress(time));
    }

    float from_, to_, duration_;
    Setter setter_;
};

}  // namespace Platform::Tweening::detail
