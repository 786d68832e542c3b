#pragma once

#include "platform/di/Container.h"

namespace RateUs::Installers {

// Binds the rate-us dialog: a new child container of `root`, made here, holds
// the state, the window controller and the events controller (eager; each class
// with interfaces also bound in `root` under them, eagerly). No facade. Gives
// the child container.
Platform::DI::Container& InstallRateUs(Platform::DI::Container& root);

}  // namespace RateUs::Installers
