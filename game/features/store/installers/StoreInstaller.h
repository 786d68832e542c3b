#pragma once

#include "platform/di/Container.h"

namespace Store::Installers {

// Binds the store: a new child container of `root`, made here, holds the events
// controller (eager), the remote controller, the card builder (eager), the state,
// the window controller, the factory (child only) and the facade, which `root`
// exposes eagerly; the classes with interfaces are also bound in `root` under them,
// eagerly. Gives the child container. The root must hold the remote, windows, states,
// ads and DI managers, the player facade, the currency factory and the rewards'
// factory and manager.
Platform::DI::Container& InstallStore(Platform::DI::Container& root);

}  // namespace Store::Installers
