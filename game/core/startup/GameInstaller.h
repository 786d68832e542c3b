#pragma once

#include "platform/di/Installer.h"

namespace Platform {
class GameObject;
}

namespace Game {

// Composes the game in the scene's root container: one child container per
// feature with each of its role classes bound once, the features' facades
// exposed in the root, then the root's own objects, GameManager last (added to
// `gameContainer`). The binding order is the order of the initialise hooks, of
// the run-once step and of every frame's updates, so it is fixed.
class GameInstaller : public Platform::DI::Installer {
public:
    explicit GameInstaller(Platform::GameObject& gameContainer) : gameContainer_(gameContainer) {}

    void InstallBindings(Platform::DI::Container& container) override;

private:
    Platform::GameObject& gameContainer_;
};

}  // namespace Game
