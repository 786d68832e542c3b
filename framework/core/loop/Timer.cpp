#include "framework/core/loop/Timer.h"

#include <cmath>
#include <utility>

#include "framework/core/loop/LoopExtensions.h"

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
    // Leave the loop first: the end handlers may restart or destroy the timer.
    LoopExtensions::Stop(*this);
    endCallback_.Raise();
}

}  // namespace Modules::Loop
