#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "framework/core/common/TimeSpan.h"
#include "framework/core/loop/IUpdatable.h"
#include "platform/core/Event.h"

namespace Modules::Loop {

// A count-down or count-up of a time span, advanced by the per-frame list. It
// does not join the loop on its own: its owner starts it (LoopExtensions::Start)
// and it stops itself once it has reported its end.
//
// The end is reported before the timer leaves the loop. An end handler may stop
// the timer, start it again (it then ends again at its next update, once per
// frame) or destroy it.
//
// Each update advances it by the delta time in whole milliseconds (rounded to
// the nearest) and reports the new span, until the span has reached or passed
// the target; the update after that reports the end. The last reported span may
// pass the target by less than one step (below zero when counting down).
class Timer final : public IUpdatable {
public:
    using TickHandler = std::function<void(TimeSpan)>;
    using EndHandler = std::function<void()>;

    // Counting down (`isBackward`) runs from `span` to zero; counting up from zero
    // to `span`. The given handlers, when set, are connected to the two events
    // for the timer's life.
    Timer(TimeSpan span, bool isBackward, TickHandler tickCallback = {}, EndHandler endCallback = {});
    // A timer is tied to the loop entries that refer to it.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    // A timer destroyed while it runs (by its end handler, say) leaves the loop.
    ~Timer() override;

    // Raised with the new span after each step.
    Platform::Sink<TimeSpan> tickCallback() { return tickCallback_; }
    // Raised on the update after the target was reached, before the timer leaves
    // the loop.
    Platform::Sink<> endCallback() { return endCallback_; }

    void Update(float deltaTime) override;

    TimeSpan currentSpan() const { return currentSpan_; }
    TimeSpan targetSpan() const { return targetSpan_; }
    bool isBackward() const { return isBackward_; }

private:
    bool TargetReached() const;

    Platform::Event<TimeSpan> tickCallback_;
    Platform::Event<> endCallback_;
    Platform::Connection givenTickHandler_;
    Platform::Connection givenEndHandler_;
    TimeSpan currentSpan_;
    TimeSpan targetSpan_;
    bool isBackward_;
    // The engine frame of the last end report, so that a timer restarted by its
    // own end handler is not ended again within the same pass.
    std::int32_t endedInFrame_ = std::numeric_limits<std::int32_t>::min();
    // Expires with the timer: tells an update whether a handler destroyed it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Modules::Loop
