#pragma once

#include <memory>

#include "app/host/HostedGame.h"

namespace App {

// The game itself: its scene built from the editor data (scenes/Main.json
// under the assets folder), with the program's own component types (camera,
// sprites, colliders, particle effects) available to the scene's templates.
// Destroying it tears the scene down through the game's normal teardown.
std::unique_ptr<HostedGame> MakeZindaraGame(const GameServices& services);

}  // namespace App
