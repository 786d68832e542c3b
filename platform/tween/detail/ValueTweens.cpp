/*
 * Computes and applies the values of tweens that change a transform or a graphic. TweenCore checks
 * that the target is alive, calls Begin once when the delay is over, then Render at each step, so
 * both use the handle unchecked. Once time reaches the duration, Render writes the stored end (for
 * a punch, the start) directly, free of easing and rounding; a zero duration lands there at once.
 */
#include "platform/tween/detail/ValueTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Tweening::detail {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace

// With vibrato 10 and elasticity 0.5, t = 0.05 gives 1 * 0.95 = 0.95 and t = 0.15 gives -0.5 *
// 0.85 = -0.425. A vibrato below 1 counts as 1.
float PunchWave(float t, int vibrato, float elasticity) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f) || t >= 1.0f) {
        return 0.0f;
    }
    const float halfWaves = static_cast<float>(std::max(vibrato, 1));
    const float wave = std::sin(std::numbers::pi_v<float> * halfWaves * t);
    const float swing = wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
    return swing * (1.0f - t);
}

TransformTween::TransformTween(GameObject& target, float duration)
    : target_(target.GetHandle()), duration_(SafeDuration(duration)) {}

PunchScaleTween::PunchScaleTween(GameObject& target, Vec3 punch, float duration, int vibrato,
                                 float elasticity)
    : TransformTween(target, duration), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}

void PunchScaleTween::Begin() {
    start_ = target().localScale();
}

void PunchScaleTween::Render(float time) {
    if (time >= duration()) {
        target().SetLocalScale(start_);
        return;
    }
    target().SetLocalScale(start_ + punch_ * PunchWave(EasedProgress(time), vibrato_, elasticity_));
}

LocalMoveTween::LocalMoveTween(GameObject& target, Axis axis, float end, float duration)
    : TransformTween(target, duration), axis_(axis), end_(end) {}

void LocalMoveTween::Begin() {
    const Vec3 position = target().localPosition();
    start_ = axis_ == Axis::X ? position.x : axis_ == Axis::Y ? position.y : position.z;
}

void LocalMoveTween::Render(float time) {
    // Read afresh each step, so changes made meanwhile to the other two axes survive, as when X
    // and Y tweens run together.
    Vec3 position = target().localPosition();
    const float value = time >= duration() ? end_ : Lerp(start_, end_, EasedProgress(time));
    (axis_ == Axis::X ? position.x : axis_ == Axis::Y ? position.y : position.z) = value;
    target().SetLocalPosition(position);
}

LocalScaleTween::LocalScaleTween(GameObject& target, Vec3 end, float duration)
    : TransformTween(target, duration), end_(end) {}

void LocalScaleTween::Begin() {
    start_ = target().localScale();
}

void LocalScaleTween::Render(float time) {
    target().SetLocalScale(time >= duration() ? end_ : Lerp(start_, end_, EasedProgress(time)));
}

RotateTween::RotateTween(GameObject& target, float endDegrees, float duration, RotateMode mode)
    : TransformTween(target, duration), end_(endDegrees), mode_(mode) {}

void RotateTween::Begin() {
    const float current = target().localRotation();
    if (mode_ == RotateMode::Beyond360) {
        // floor also lifts negative angles: -90 becomes 270, so an end of -3600 turns through 3870
        // degrees.
        start_ = current - 360.0f * std::floor(current / 360.0f);
        to_ = end_;
    } else {
        start_ = current;
        // From 350 to 10 the remainder of -340 is 20, so the turn runs up to 370; Render then
        // stores 10, the same direction.
        to_ = current + std::remainder(end_ - current, 360.0f);
    }
}

void RotateTween::Render(float time) {
    target().SetLocalRotation(time >= duration() ? end_ : Lerp(start_, to_, EasedProgress(time)));
}

FadeTween::FadeTween(UI::Graphic& target, float endAlpha, float duration)
    : target_(target.GetHandle<UI::Graphic>()), end_(endAlpha), duration_(SafeDuration(duration)) {}

bool FadeTween::TargetAlive() const {
    const UI::Graphic* graphic = target_.Get();
    // The graphic or its object may be the one being destroyed, so both are asked.
    return graphic != nullptr && !graphic->IsDestroying() && !graphic->gameObject().IsDestroying();
}

void FadeTween::Begin() {
    start_ = target_.Get()->alpha();
}

void FadeTween::Render(float time) {
    target_.Get()->SetAlpha(time >= duration_ ? end_ : Lerp(start_, end_, EasedProgress(time)));
}

}  // namespace Platform::Tweening::detail
