#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace Support {

// A fresh engine per test, stepped with a fixed frame time.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Step(int frames = 1, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(seconds);
        }
    }
    Platform::Scene& scene() { return engine.scene(); }

    Platform::Engine engine;
};

}  // namespace Support
