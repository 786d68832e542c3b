#include "framework/core/loop/Timer.h"

#include <cmath>
#include <utility>

#include "framework/core/loop/LoopExtensions.h"
#include "platform/engine/Time.h"

namespace Modules::Loop {
namespace {

// Seconds as a span of whole milliseconds, rounded to the nearest.
TimeSpan ToWholeMilliseconds(float seconds) {
    if (!std::isfinite(seconds)) {
        return TimeSpan::zero();
    }
    return std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

Timer::Timer(TimeSpan span, bool isBackward, TickHandler tickCallback, EndHandler endCallback)
    : currentSpan_(isBackward ? span : TimeSpan::zero()),
      targetSpan_(isBackward ? TimeSpan::zero() : span),
      isBackward_(isBackward) {
    givenTickHandler_ = tickCallback_.Connect(std::move(tickCallback));
    givenEndHandler_ = endCallback_.Connect(std::move(endCallback));
}

Timer::~Timer() {
    LoopExtensions::Stop(*this);
}

bool Timer::TargetReached() const {
    return isBackward_ ? currentSpan_ <= targetSpan_ : currentSpan_ >= targetSpan_;
}

void Timer::Update(float deltaTime) {
    if (!TargetReached()) {
        const TimeSpan step = ToWholeMilliseconds(deltaTime);
        currentSpan_ += isBackward_ ? -step : step;
        tickCallback_.Raise(currentSpan_);
        return;
    }
    // Started again by its own end handler, the timer is called again in this
    // same pass; it ends again at its next update instead.
    const std::int32_t frame = Platform::Time::FrameCount();
    if (endedInFrame_ == frame) {
        return;
    }
    endedInFrame_ = frame;
    const std::weak_ptr<char> alive = alive_;
    endCallback_.Raise();
    if (alive.expired()) {
        return;  // a handler destroyed the timer
    }
    // A handler that stopped it already leaves nothing to remove; one that
    // started it again added an entry, which stays.
    LoopExtensions::Stop(*this);
}

}  // namespace Modules::Loop
