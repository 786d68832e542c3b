#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/detail/FloatTween.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/ui/Graphic.h"

namespace Platform::Tweening::detail {

// Waits; what it is for is its completion (a delayed call, a sequence's callback).
class IntervalTween final : public TweenCore {
public:
    explicit IntervalTween(float duration) : duration_(duration) {}
    float duration() const override { return duration_; }

private:
    void Render(float) override {}

    float duration_;
};

// Base of the tweens that change an object's Transform: it is reached through
// a handle each step, so a destroyed object ends the tween untouched.
class TransformTween : public TweenCore {
public:
    TransformTween(GameObject& target, float duration);
    float duration() const override { return duration_; }

protected:
    Transform& target() const { return target_.Get()->transform(); }

private:
    bool TargetAlive() const override { return !IsGone(target_); }

    Handle<GameObject> target_;
    float duration_;
};

// Shakes the local scale around its start and ends exactly on it.
class PunchScaleTween final : public TransformTween {
public:
    PunchScaleTween(GameObject& target, Vec3 punch, float duration, int vibrato, float elasticity);

private:
    void Begin() override;
    void Render(float time) override;

    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_{};
};

class LocalMoveTween final : public TransformTween {
public:
    LocalMoveTween(GameObject& target, Axis axis, float end, float duration);

private:
    void Begin() override;
    void Render(float time) override;

    Axis axis_;
    float end_;
    float start_ = 0.0f;
};

class LocalScaleTween final : public TransformTween {
public:
    LocalScaleTween(GameObject& target, Vec3 end, float duration);

private:
    void Begin() override;
    void Render(float time) override;

    Vec3 end_;
    Vec3 start_{};
};

class RotateTween final : public TransformTween {
public:
    RotateTween(GameObject& target, float endDegrees, float duration, RotateMode mode);

private:
    void Begin() override;
    void Render(float time) override;

    float end_;
    RotateMode mode_;
    float start_ = 0.0f;
    float to_ = 0.0f;  // where the turn ends, from the start's point of view
};

// Fades a graphic's alpha.
class FadeTween final : public TweenCore {
public:
    FadeTween(UI::Graphic& target, float endAlpha, float duration);
    float duration() const override { return duration_; }

private:
    bool TargetAlive() const override;
    void Begin() override;
    void Render(float time) override;

    Handle<UI::Graphic> target_;
    float end_;
    float duration_;
    float start_ = 0.0f;
};

// Punch displacement factor at linear progress `t`: 0 at both ends, swinging
// `vibrato` half-waves with a linearly shrinking amplitude; the swings back
// past the start are `elasticity` times as large as the forward ones.
float PunchWave(float t, int vibrato, float elasticity);

}  // namespace Platform::Tweening::detail
