#pragma once

namespace Platform::Tweening {

// The shape of a tween's progress over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    // Back eases go past the end (or before the start) by about 10% and come back.
    InBack,
    OutBack,
    InOutBack,
};

// The ease a tween has unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress `t` in [0, 1]: 0 at 0 and 1 at 1 for
// every ease; values of `t` outside [0, 1] are cut to it.
float Evaluate(Ease ease, float t);

}  // namespace Platform::Tweening
