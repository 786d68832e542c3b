#pragma once

#include "framework/core/loop/LoopManager.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace Support {

// A fresh engine with a loop manager on its own scene object, which is the
// current loop. The loop's first pass runs in the first Step.
class LoopTest : public EngineTest {
protected:
    LoopTest()
        : loopObject(scene().CreateObject("Loop")),
          loop(loopObject.AddComponent<Modules::Loop::LoopManager>()) {}

    Platform::GameObject& loopObject;
    Modules::Loop::LoopManager& loop;
};

}  // namespace Support
