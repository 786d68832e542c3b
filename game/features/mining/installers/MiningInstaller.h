#pragma once

#include "platform/di/Container.h"

namespace Mining::Installers {

// Binds the home screen: a new child container of `root`, made here, holds the
// window controller, the state and the events controller (each also bound in
// `root` under its interfaces, eagerly; the events controller is eager in the
// child too) and the facade, which `root` exposes eagerly. Gives the child
// container. The root must hold the windows, states, ads and signals managers
// and the player facade.
Platform::DI::Container& InstallMining(Platform::DI::Container& root);

}  // namespace Mining::Installers
