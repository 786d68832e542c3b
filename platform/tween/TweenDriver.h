#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/detail/FloatTween.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Platform::UI {
class Graphic;
}

namespace Platform::Tweening {

// Runs every tween of the program. Hooked into the engine's tween phase, it
// steps each tween once a frame with the frame's scaled time (or real time,
// for tweens that ignore the time scale). Tweens started during a step (in a
// callback) take their first step in the next frame; tweens started before
// the step, earlier in the frame, take it in this one.
//
// Tweens of a transform or a graphic reach their target through a handle:
// once the object is destroyed the tween ends without touching it.
//
// The driver made last and not yet destroyed is the current one. It must not
// outlive the engine it is hooked into.
class TweenDriver {
public:
    // A driver that the engine steps in its tween phase.
    explicit TweenDriver(Engine& engine);
    // A driver stepped only by calls of Update.
    TweenDriver();
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;
    // Unhooks and drops every tween; no callback runs.
    ~TweenDriver();

    static TweenDriver& Current();
    static TweenDriver* TryCurrent();

    // One step of every running tween.
    void Update(float deltaTime, float unscaledDeltaTime);

    // A float from `from` to `to`, handed to `setter` at each step. The setter
    // is kept inside the tween, so each step calls it directly.
    template <detail::InlineFloatSetter Setter>
    Tween Float(float from, float to, float duration, Setter&& setter) {
        return Start(std::make_shared<detail::FloatTween<std::decay_t<Setter>>>(
            from, to, duration, std::forward<Setter>(setter)));
    }
    // The same for a setter already wrapped; an empty one makes a tween that sets nothing.
    Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    // Shakes the local scale by up to `punch` and brings it back exactly to
    // where it started. `vibrato` is the number of swings; `elasticity` (0..1)
    // how far the swings go back past the start.
    Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    // Moves one axis of the local position to `end`.
    Tween LocalMove(Transform& target, Axis axis, float end, float duration);
    Tween LocalMoveX(Transform& target, float end, float duration) {
        return LocalMove(target, Axis::X, end, duration);
    }
    Tween LocalMoveY(Transform& target, float end, float duration) {
        return LocalMove(target, Axis::Y, end, duration);
    }
    Tween LocalScale(Transform& target, Vec3 end, float duration);
    // Turns the local rotation to `endDegrees`.
    Tween Rotate(Transform& target, float endDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    // Fades a label's or an image's alpha to `endAlpha`.
    Tween Fade(UI::Graphic& target, float endAlpha, float duration);
    // Calls `callback` after `seconds`, by default in real time.
    Tween DelayedCall(float seconds, InlineFunction<void()> callback, bool ignoreTimeScale = true);
    // An empty sequence to fill.
    Sequence CreateSequence();

    // Ends every tween (completing each first, when asked). Returns how many ended.
    std::size_t KillAll(bool complete = false);
    // Tweens the driver runs itself (not those inside sequences) still running.
    std::size_t activeCount() const;

private:
    Tween Start(std::shared_ptr<detail::TweenCore> tween);

    Engine* engine_ = nullptr;
    Engine::HookId hook_ = 0;
    TweenDriver* previous_ = nullptr;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    // Nesting of Update: the list is swept only when the outermost step ends.
    int updating_ = 0;
};

}  // namespace Platform::Tweening
