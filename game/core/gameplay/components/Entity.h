#pragma once

#include "framework/core/systems/Behaviour.h"

namespace Gameplay {

// A scene entity of the game, such as the character the player taps. Its
// components decide which gameplay systems see it.
class Entity : public Modules::Systems::Behaviour<Entity> {};

}  // namespace Gameplay
