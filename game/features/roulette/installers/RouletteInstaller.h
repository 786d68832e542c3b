#pragma once

#include "platform/di/Container.h"

namespace Roulette::Installers {

// Creates the prize wheel's child container under `root` and binds its classes in
// the game's order: remote, data, state, config, events, spin, items and window
// controllers, then the facade (exposed in the root, eagerly). Returns the child.
Platform::DI::Container& InstallRoulette(Platform::DI::Container& root);

}  // namespace Roulette::Installers
