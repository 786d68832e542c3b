#include "platform/tween/TweenDriver.h"

#include <stdexcept>

#include "platform/engine/FrameWork.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/detail/SequenceCore.h"
#include "platform/tween/detail/ValueTweens.h"

namespace Platform::Tweening {
namespace {

TweenDriver* current = nullptr;

}  // namespace

TweenDriver::TweenDriver() : previous_(current) {
    current = this;
}

TweenDriver::TweenDriver(Engine& engine) : TweenDriver() {
    engine_ = &engine;
    hook_ = engine.AddFrameHook(FramePhase::Tweens, [this](float deltaTime, float unscaledDeltaTime) {
        Update(deltaTime, unscaledDeltaTime);
    });
}

TweenDriver::~TweenDriver() {
    if (engine_ != nullptr) {
        engine_->RemoveFrameHook(hook_);
    }
    tweens_.clear();
    current = previous_;
}

TweenDriver& TweenDriver::Current() {
    if (current == nullptr) {
        throw std::logic_error("no tween driver exists");
    }
    return *current;
}

TweenDriver* TweenDriver::TryCurrent() {
    return current;
}

void TweenDriver::Update(float deltaTime, float unscaledDeltaTime) {
    // Only the tweens there when the step starts run in it; those started by
    // callbacks during the step are appended and wait for the next one.
    //
    // No tween leaves the list before the sweep at the end of the outermost
    // step, so each one stays alive through its own callbacks without a
    // reference of its own, even when a callback steps the driver again.
    const std::size_t count = tweens_.size();
    ++updating_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{updating_};
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore& tween = *tweens_[i];  // read by index: callbacks may grow the list
        if (tween.IsActive() && tween.parent() == nullptr) {
            // A callback that throws ends its tween's step; the other tweens go on.
            RunFrameWorkOf(tween, [&] { tween.Step(tween.ignoreTimeScale ? unscaledDeltaTime : deltaTime); });
        }
    }
    if (updating_ > 1) {
        return;
    }
    // Ended tweens, and those a sequence took over, leave the list.
    std::erase_if(tweens_,
                  [](const auto& tween) { return !tween->IsActive() || tween->parent() != nullptr; });
}

Tween TweenDriver::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Start(std::make_shared<detail::FloatTween<std::function<void(float)>>>(from, to, duration,
                                                                                  std::move(setter)));
}

Tween TweenDriver::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Start(
        std::make_shared<detail::PunchScaleTween>(target.gameObject(), punch, duration, vibrato, elasticity));
}

Tween TweenDriver::LocalMove(Transform& target, Axis axis, float end, float duration) {
    return Start(std::make_shared<detail::LocalMoveTween>(target.gameObject(), axis, end, duration));
}

Tween TweenDriver::LocalScale(Transform& target, Vec3 end, float duration) {
    return Start(std::make_shared<detail::LocalScaleTween>(target.gameObject(), end, duration));
}

Tween TweenDriver::Rotate(Transform& target, float endDegrees, float duration, RotateMode mode) {
    return Start(std::make_shared<detail::RotateTween>(target.gameObject(), endDegrees, duration, mode));
}

Tween TweenDriver::Fade(UI::Graphic& target, float endAlpha, float duration) {
    return Start(std::make_shared<detail::FadeTween>(target, endAlpha, duration));
}

Tween TweenDriver::DelayedCall(float seconds, InlineFunction<void()> callback, bool ignoreTimeScale) {
    auto tween = std::make_shared<detail::IntervalTween>(seconds > 0.0f ? seconds : 0.0f);
    tween->onComplete = std::move(callback);
    tween->ignoreTimeScale = ignoreTimeScale;
    return Start(std::move(tween));
}

Sequence TweenDriver::CreateSequence() {
    auto sequence = std::make_shared<detail::SequenceCore>();
    tweens_.push_back(sequence);
    return Sequence(std::weak_ptr<detail::TweenCore>(sequence),
                    std::weak_ptr<detail::SequenceCore>(sequence));
}

std::size_t TweenDriver::KillAll(bool complete) {
    std::size_t ended = 0;
    // A copy: completions may start new tweens, which are left running.
    for (const auto& tween : std::vector<std::shared_ptr<detail::TweenCore>>(tweens_)) {
        if (!tween->IsActive() || tween->parent() != nullptr) {
            continue;
        }
        if (complete) {
            tween->Complete();
        }
        tween->Kill();
        ++ended;
    }
    return ended;
}

std::size_t TweenDriver::activeCount() const {
    std::size_t count = 0;
    for (const auto& tween : tweens_) {
        if (tween->IsActive() && tween->parent() == nullptr) {
            ++count;
        }
    }
    return count;
}

Tween TweenDriver::Start(std::shared_ptr<detail::TweenCore> tween) {
    tweens_.push_back(tween);
    return Tween(std::weak_ptr<detail::TweenCore>(tween));
}

}  // namespace Platform::Tweening
