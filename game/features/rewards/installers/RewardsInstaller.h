#pragma once

#include "platform/di/Container.h"

namespace Rewards::Installers {

// Binds the rewards in a new child container of `root`, made here: the currency,
// resource and modification controllers under their base class, in this order
// (the manager receives them so), the factory and the manager, then `root`'s
// bindings of the factory and of the manager; all on first request. Gives the
// child container. The root must hold the player facade, the currency factory and
// the modifications' factory and manager.
Platform::DI::Container& InstallRewards(Platform::DI::Container& root);

}  // namespace Rewards::Installers
