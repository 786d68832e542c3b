/*
 * Implements the handles through which callers configure, end and assemble tweens. A handle holds
 * only weak references, so each call locks the core first; settings and queries on a core that is
 * gone quietly do nothing or read zero. Building a sequence is strict instead: Open checks the
 * sequence, Adopt checks the tween, and either throws TweenSetupError. Sequence settings forward
 * to Tween and differ only in their return type.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/detail/SequenceCore.h"
#include "platform/tween/detail/ValueTweens.h"

namespace Platform::Tweening {

bool Tween::IsActive() const {
    const auto core = Lock();
    return core != nullptr && core->IsActive();
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the core alive through Complete, even if a callback drops other
    // references to it.
    if (const auto core = Lock()) {
        if (complete) {
            core->Complete();
        }
        core->Kill();
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto core = Lock()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has begun. Negative, infinite and NaN delays become 0.
    if (const auto core = Lock(); core != nullptr && !core->HasBegun()) {
        core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (const auto core = Lock()) {
        core->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    if (const auto core = Lock()) {
        core->SetLink(object);
    }
    return *this;
}

Tween& Tween::OnComplete(InlineFunction<void()> callback) {
    if (const auto core = Lock()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (const auto core = Lock()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

float Tween::duration() const {
    const auto core = Lock();
    return core == nullptr ? 0.0f : core->duration();
}

float Tween::elapsed() const {
    const auto core = Lock();
    return core == nullptr ? 0.0f : core->elapsed();
}

// Throws for an empty handle or an ended sequence too, not only for one that has started.
std::shared_ptr<detail::SequenceCore> Sequence::Open() const {
    auto sequence = sequence_.lock();
    if (sequence == nullptr || !sequence->IsActive() || sequence->HasBegun()) {
        throw TweenSetupError("a sequence takes tweens only before it starts");
    }
    return sequence;
}

std::shared_ptr<detail::TweenCore> Sequence::Adopt(const detail::SequenceCore& into,
                                                   const Tween& tween) const {
    auto core = tween.Lock();
    if (core == nullptr || !core->IsActive()) {
        throw TweenSetupError("a sequence cannot take an empty or ended tween");
    }
    if (core->HasBegun()) {
        throw TweenSetupError("a sequence cannot take a tween that has started");
    }
    if (core->parent() != nullptr) {
        throw TweenSetupError("the tween is in a sequence already");
    }
    // Climbs from the receiving sequence through its parents, so indirect loops are caught as
    // well: with A inside B, adding B to A finds B on the second pass.
    for (const detail::TweenCore* outer = &into; outer != nullptr; outer = outer->parent()) {
        if (outer == core.get()) {
            throw TweenSetupError("a sequence cannot be put inside itself");
        }
    }
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = Open();
    // Adopt runs before the core's Append, so a rejected tween leaves the sequence unchanged.
    sequence->Append(Adopt(*sequence, tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = Open();
    sequence->Join(Adopt(*sequence, tween));
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    const auto sequence = Open();
    sequence->Insert(time, Adopt(*sequence, tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Open()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(InlineFunction<void()> callback) {
    const auto sequence = Open();
    // The callback becomes the completion of a zero-length step, so it takes its place in the
    // order without adding time.
    auto step = std::make_shared<detail::IntervalTween>(0.0f);
    step->onComplete = std::move(callback);
    sequence->Append(std::move(step));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    // The base setter returns a Tween&, which would end a chain of Sequence calls; hence these
    // forwarding versions.
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetUpdate(bool ignoreTimeScale) {
    Tween::SetUpdate(ignoreTimeScale);
    return *this;
}

Sequence& Sequence::SetLink(GameObject& object) {
    Tween::SetLink(object);
    return *this;
}

Sequence& Sequence::OnComplete(InlineFunction<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

}  // namespace Platform::Tweening
