/*
 * Testing the timer also advances it, so a second test in one frame counts that frame's time
 * twice.
 */
#include "framework/core/common/Tick.h"

#include "platform/engine/Time.h"

namespace Modules::Common {

Tick::operator bool() {
    if (currentValue_ >= maxValue_) {
        // Any excess over the interval is dropped, not carried over.
        currentValue_ = 0.0f;
        return true;
    }
    currentValue_ += Platform::Time::DeltaTime();
    return false;
}

}  // namespace Modules::Common
