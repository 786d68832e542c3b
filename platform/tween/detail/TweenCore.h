#pragma once

#include <functional>
#include <memory>

#include "platform/core/InlineFunction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Ease.h"

namespace Platform::Tweening::detail {

enum class TweenState { Waiting, Playing, Completed, Killed };

// An object counts as gone from the moment it is being destroyed.
inline bool IsGone(const Handle<GameObject>& handle) {
    const GameObject* object = handle.Get();
    return object == nullptr || object->IsDestroying();
}

// The running state shared by every kind of tween: its settings, its clock
// and its end. Owned by the driver (or by the sequence it was put in); the
// callers' handles watch it weakly.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings; they take effect at the next step.
    Ease ease = kDefaultEase;
    float delay = 0.0f;
    bool ignoreTimeScale = false;
    // Run once, moved out when it runs: kept in place (most completions capture a
    // handle or two), so a tween with one allocates nothing more.
    InlineFunction<void()> onComplete;
    std::function<void()> onUpdate;
    void SetLink(GameObject& object) { link_ = object.GetHandle(), linked_ = true; }

    TweenState state() const { return state_; }
    bool IsActive() const { return state_ == TweenState::Waiting || state_ == TweenState::Playing; }
    bool HasBegun() const { return begun_; }
    // Seconds since the tween was made to run, its delay included.
    float elapsed() const { return elapsed_; }
    // Its length after the delay, and with the delay.
    virtual float duration() const = 0;
    float totalDuration() const { return delay + duration(); }

    // The sequence this tween was put in, or null.
    TweenCore* parent() const { return parent_; }
    void SetParent(TweenCore* parent) { parent_ = parent; }

    // Moves the tween on by `seconds`: starts it once its delay is over (taking
    // its start values then), applies its values, runs its update callback,
    // and completes it at its end. A tween whose link or target is gone ends
    // instead, touching nothing and calling nothing.
    void Step(float seconds);
    // The same, to `time` seconds since it was made to run (never backwards).
    void AdvanceTo(float time);
    // Jumps to the end values and completes (starting first if it had not).
    void Complete();
    // Ends it where it is; no callback runs.
    void Kill();

protected:
    // Takes the start values from the target.
    virtual void Begin() {}
    // Applies the values for `time` seconds after the delay, in [0, duration()].
    virtual void Render(float time) = 0;
    // Whether the object it changes still exists.
    virtual bool TargetAlive() const { return true; }
    virtual void OnKilled() {}

    // Progress of a value tween at `time`, eased. Inline, so that a final
    // tween's call reads its own length without a virtual call.
    float EasedProgress(float time) const {
        const float length = duration();
        return Evaluate(ease, length > 0.0f ? time / length : 1.0f);
    }

private:
    bool Gone() const { return (linked_ && IsGone(link_)) || !TargetAlive(); }
    void Finish();

    TweenState state_ = TweenState::Waiting;
    bool begun_ = false;
    float elapsed_ = 0.0f;
    Handle<GameObject> link_;
    bool linked_ = false;
    TweenCore* parent_ = nullptr;
};

}  // namespace Platform::Tweening::detail
