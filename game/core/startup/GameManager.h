#pragma once

#include "platform/di/Types.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace Modules::DI {
class DIManager;
}
namespace Modules::Loop {
class LoopManager;
}
namespace Modules::States {
class StatesManager;
}

namespace Game {

// Starts the game once the scene is up: on creation it sets the frame timing and
// silences the log; in the frame after its first one it hands every run-once and
// per-frame object of the root container to the loop, runs the run-once objects
// and opens the home screen with the HUD linked to it. When destroyed it takes
// the per-frame objects out of the loop again.
class GameManager : public Platform::Component {
public:
    Modules::States::StatesManager* statesManager = nullptr;
    Modules::Loop::LoopManager* loopManager = nullptr;
    Modules::DI::DIManager* diManager = nullptr;

    using InjectFields =
        Platform::DI::Fields<&GameManager::statesManager, &GameManager::loopManager, &GameManager::diManager>;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Platform::Task StartUp();
    // Completes at the first frame start after the one it was asked in.
    static Platform::WaitUntil WaitFrame();
};

}  // namespace Game
