#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace Platform::Tweening::detail {

// A timeline of tweens: each starts at its place on the sequence's clock and
// is stepped with it, so a tween later in the line takes its start values
// when its turn comes. Within one step, tweens are moved on in the order of
// their start times (then of insertion), so callbacks run in timeline order.
class SequenceCore final : public TweenCore {
public:
    float duration() const override { return length_; }

    // Places `tween` after everything so far.
    void Append(std::shared_ptr<TweenCore> tween);
    // Places `tween` at the start of the last appended or inserted one.
    void Join(std::shared_ptr<TweenCore> tween);
    // Places `tween` at `time` seconds from the start.
    void Insert(float time, std::shared_ptr<TweenCore> tween);
    // Makes the sequence `seconds` longer.
    void AppendInterval(float seconds);

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenCore> tween;
    };

    void Place(float start, std::shared_ptr<TweenCore> tween);
    void Render(float time) override;
    void OnKilled() override;

    std::vector<Entry> entries_;
    float length_ = 0.0f;
    float lastStart_ = 0.0f;
};

}  // namespace Platform::Tweening::detail
