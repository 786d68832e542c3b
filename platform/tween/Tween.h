#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/core/InlineFunction.h"
#include "platform/tween/Ease.h"

namespace Platform {
class GameObject;
}

namespace Platform::Tweening {

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class TweenDriver;

// Thrown when a tween is put together in a way that cannot run: a tween put
// in a sequence once it has started, twice, or inside itself.
class TweenSetupError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A caller's handle to a tween that the driver owns. It is small and may be
// copied and kept; once the tween has ended (completed, killed, or its object
// gone) the handle reads inactive and every call on it does nothing. An empty
// handle behaves the same.
//
// Settings made right after the tween was started (in the same frame, before
// the driver's step) apply from its first step on.
class Tween {
public:
    Tween() = default;

    // True until the tween has ended.
    bool IsActive() const;

    // Ends the tween. With `complete`, it first jumps to its end values and
    // runs its completion (a sequence completes every step still to come, in
    // order). A tween whose object is gone ends without touching it.
    void Kill(bool complete = false);

    Tween& SetEase(Ease ease);
    // Seconds to wait before starting; the start values are taken after it.
    Tween& SetDelay(float seconds);
    // Steps with the frame's real time, ignoring the engine's time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Ends the tween, without completion, once `object` is destroyed.
    Tween& SetLink(GameObject& object);
    // Runs once, after the last values were applied.
    Tween& OnComplete(InlineFunction<void()> callback);
    // Runs after each step's values were applied.
    Tween& OnUpdate(std::function<void()> callback);

    // The length after the delay, and the seconds run so far (delay included).
    float duration() const;
    float elapsed() const;

    friend bool operator==(const Tween& a, const Tween& b) { return a.Lock() == b.Lock(); }

protected:
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

private:
    friend class TweenDriver;
    friend class Sequence;

    std::weak_ptr<detail::TweenCore> core_;
};

// A handle to a sequence: tweens run one after another or side by side, with
// waits and callbacks between them. A tween put in a sequence is run by it,
// not by the driver; tweens can only be added before the sequence starts.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // Alongside the tween appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    // A wait after everything added so far.
    Sequence& AppendInterval(float seconds);
    // A callback after everything added so far.
    Sequence& AppendCallback(InlineFunction<void()> callback);

    // The settings, returning the sequence for chaining.
    Sequence& SetEase(Ease ease) = delete;  // the steps carry their own eases
    Sequence& SetDelay(float seconds);
    Sequence& SetUpdate(bool ignoreTimeScale);
    Sequence& SetLink(GameObject& object);
    Sequence& OnComplete(InlineFunction<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);

private:
    friend class TweenDriver;

    Sequence(std::weak_ptr<detail::TweenCore> core, std::weak_ptr<detail::SequenceCore> sequence)
        : Tween(std::move(core)), sequence_(std::move(sequence)) {}

    // The sequence, checked to take tweens still.
    std::shared_ptr<detail::SequenceCore> Open() const;
    // `tween`, checked to be free to go into this sequence.
    std::shared_ptr<detail::TweenCore> Adopt(const detail::SequenceCore& into, const Tween& tween) const;

    std::weak_ptr<detail::SequenceCore> sequence_;
};

}  // namespace Platform::Tweening
