#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweening::detail {

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    Place(length_, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    Place(lastStart_, std::move(tween));
}

void SequenceCore::Insert(float time, std::shared_ptr<TweenCore> tween) {
    Place(std::isfinite(time) && time > 0.0f ? time : 0.0f, std::move(tween));
}

void SequenceCore::AppendInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        length_ += seconds;
    }
}

void SequenceCore::Place(float start, std::shared_ptr<TweenCore> tween) {
    tween->SetParent(this);
    lastStart_ = start;
    length_ = std::max(length_, start + tween->totalDuration());
    // Kept sorted by start time; equal starts keep their insertion order.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                     [](float value, const Entry& entry) { return value < entry.start; });
    entries_.insert(at, Entry{start, std::move(tween)});
}

void SequenceCore::Render(float time) {
    // Walked by index: the entries cannot change once the sequence runs, but
    // a callback may end the sequence itself.
    for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
        const Entry& entry = entries_[i];
        if (time < entry.start) {
            break;
        }
        const std::shared_ptr<TweenCore> tween = entry.tween;
        // At the sequence's end every tween in it ends too, whatever rounding
        // the subtraction of start times leaves.
        tween->AdvanceTo(time >= length_ ? tween->totalDuration() : time - entry.start);
    }
}

void SequenceCore::OnKilled() {
    for (const Entry& entry : std::vector<Entry>(entries_)) {
        entry.tween->Kill();
    }
}

}  // namespace Platform::Tweening::detail
