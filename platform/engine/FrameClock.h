#pragma once

#include <cstdint>

namespace Platform {

// The engine's clock. Frame 0 is before the first step; the first step is frame 1.
struct FrameClock {
    // Seconds of the current frame, scaled by timeScale (during a fixed step: fixedDeltaTime).
    float deltaTime = 0.0f;
    // Seconds of the current frame as measured, before scaling and capping.
    float unscaledDeltaTime = 0.0f;
    // Seconds of one fixed step.
    float fixedDeltaTime = 0.02f;
    // The longest scaled frame; longer frames are cut to this, so one hitch does
    // not run dozens of fixed steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    std::int32_t frameCount = 0;
    // Scaled and unscaled seconds since the engine started.
    double time = 0.0;
    double unscaledTime = 0.0;
    bool inFixedStep = false;
};

}  // namespace Platform
