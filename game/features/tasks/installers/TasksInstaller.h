#pragma once

#include "platform/di/Container.h"

namespace Tasks::Installers {

// Binds the tasks: a new child container of `root`, made here, holds the remote
// controller, the data controller, the window controller, the state, the events
// controller (eager) and the row builder (eager); the classes with interfaces are also
// bound in `root` under them, eagerly. The tasks have no facade. Gives the child
// container. The root must hold the data, remote, windows, states, ads, signals,
// configurations and DI managers, the player facade and the rewards' factory and
// manager; a share sheet is used when the root holds one.
Platform::DI::Container& InstallTasks(Platform::DI::Container& root);

}  // namespace Tasks::Installers
