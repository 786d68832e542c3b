#pragma once

#include <memory>

#include "game/core/scene/GameSceneServices.h"

namespace Platform::DI {
class Container;
}

namespace Game {

// The game's scene: reads the editor data, builds the scene objects of
// "scenes/Main.json", then installs the framework and the game into the
// scene's root container, which creates every eager object at once. The
// engine's next frames start the game. Destroying the GameScene tears the
// scene down through the normal teardown: the per-frame objects leave the loop,
// then the dispose hooks run (the records are saved).
//
// Throws Platform::AssetLoadError, Platform::ComponentDataError or the
// container's errors when the editor data is missing or broken.
class GameScene {
public:
    explicit GameScene(const GameSceneServices& services);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The scene's root container, for hosts and tests that look inside.
    Platform::DI::Container& container();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Game
