#pragma once

#include "platform/di/Container.h"

namespace Modifications::Installers {

// Binds the modifications in a new child container of `root`, made here: the
// boost controller under its base class, the factory and the manager, then
// `root`'s bindings of the factory (on first request) and of the manager
// (eager). Gives the child container.
Platform::DI::Container& InstallModifications(Platform::DI::Container& root);

}  // namespace Modifications::Installers
