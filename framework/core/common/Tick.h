#pragma once

namespace Modules::Common {

// An interval timer tested once per frame by the one object that owns it.
class Tick {
public:
    // A timer of `maxValue` seconds that has gathered no time yet.
    explicit Tick(float maxValue) : maxValue_(maxValue) {}

    // The once-per-frame test. When the gathered time has reached the interval, it
    // restarts from 0 and gives true; otherwise it adds the engine's scaled delta time
    // of the current frame and gives false. A test either fires or gathers, so the
    // frame that fires adds nothing: with frames of d seconds the timer fires on every
    // (ceil(maxValue / d) + 1)-th test, and on every test when maxValue <= 0.
    explicit operator bool();

    // Seconds gathered since construction or the last firing.
    float CurrentValue() const { return currentValue_; }
    // The interval in seconds.
    float MaxValue() const { return maxValue_; }

private:
    float currentValue_ = 0.0f;
    float maxValue_;
};

}  // namespace Modules::Common
