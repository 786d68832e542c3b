#include "framework/core/loop/Trigger.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Time.h"

namespace Modules::Loop {

void Trigger<void>::Invoke(std::int32_t frames) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t last = std::int64_t{Platform::Time::FrameCount()} + frames;
    frameCount_ = static_cast<std::int32_t>(std::clamp(last, lowest, highest));
}

Trigger<void>::operator bool() const {
    return frameCount_ >= Platform::Time::FrameCount();
}

}  // namespace Modules::Loop
