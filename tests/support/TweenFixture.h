#pragma once

#include "platform/tween/TweenDriver.h"
#include "support/EngineFixture.h"

namespace Support {

// A fresh engine with a tween driver hooked into it, stepped in tenths of a
// second unless a test says otherwise.
class TweenTest : public EngineTest {
protected:
    static constexpr float kTenth = 0.1f;

    void StepTenths(int count = 1) { Step(count, kTenth); }

    Platform::Tweening::TweenDriver tweens{engine};
};

}  // namespace Support
