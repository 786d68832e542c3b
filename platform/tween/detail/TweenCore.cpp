#include "platform/tween/detail/TweenCore.h"

#include <cmath>
#include <utility>

namespace Platform::Tweening::detail {

void TweenCore::Step(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        AdvanceTo(elapsed_ + seconds);
    } else {
        AdvanceTo(elapsed_);
    }
}

void TweenCore::AdvanceTo(float time) {
    if (!IsActive()) {
        return;
    }
    if (Gone()) {
        Kill();
        return;
    }
    if (std::isfinite(time) && time > elapsed_) {
        elapsed_ = time;
    }
    if (elapsed_ < delay) {
        return;
    }
    if (!begun_) {
        begun_ = true;
        state_ = TweenState::Playing;
        Begin();
    }
    // Compared with the same sum it was stepped to, so the end is always reached.
    const bool atEnd = elapsed_ >= totalDuration();
    Render(atEnd ? duration() : elapsed_ - delay);
    if (!IsActive()) {
        return;  // a callback inside (a sequence's step) ended it
    }
    if (onUpdate) {
        const auto callback = onUpdate;  // the callback may replace itself
        callback();
        if (!IsActive()) {
            return;
        }
    }
    if (atEnd) {
        Finish();
    }
}

void TweenCore::Complete() {
    if (!IsActive()) {
        return;
    }
    if (Gone()) {
        Kill();
        return;
    }
    if (!begun_) {
        begun_ = true;
        state_ = TweenState::Playing;
        Begin();
    }
    elapsed_ = totalDuration();
    Render(duration());
    if (IsActive()) {
        Finish();
    }
}

void TweenCore::Kill() {
    if (!IsActive()) {
        return;
    }
    state_ = TweenState::Killed;
    OnKilled();
}

void TweenCore::Finish() {
    state_ = TweenState::Completed;
    if (onComplete) {
        // A completion runs once: taken out of the tween rather than copied.
        const auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

}  // namespace Platform::Tweening::detail
