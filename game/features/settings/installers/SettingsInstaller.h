#pragma once

#include "platform/di/Container.h"

namespace Settings::Installers {

// Binds the settings feature: a new child container of `root`, made here, holds
// the data controller and the events controller (eager), the state, the window
// controller and the config controller (each class with interfaces also bound in
// `root` under them, eagerly), and the facade, which `root` exposes eagerly.
// Gives the child container. `root` must hold the
// run's Platform::ExternalLinks.
Platform::DI::Container& InstallSettings(Platform::DI::Container& root);

}  // namespace Settings::Installers
