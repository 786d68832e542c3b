#pragma once

#include "platform/di/Container.h"

namespace DailyRewards::Installers {

// Binds the streak: a new child container of `root`, made here, holds the remote
// controller, the data controller, the day controller, the card builder (eager) and
// the window controller, then the facade, eager in the child and exposed eagerly in
// `root`; the classes with interfaces are also bound in `root` under them, eagerly.
// Gives the child container. The root must hold the data, remote, windows and DI
// managers, the game's time controller and clock, the player facade and the
// rewards' factory and manager.
Platform::DI::Container& InstallDailyRewards(Platform::DI::Container& root);

}  // namespace DailyRewards::Installers
