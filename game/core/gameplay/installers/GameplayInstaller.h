#pragma once

#include "platform/di/Container.h"

namespace Gameplay::Installers {

// Binds the six gameplay systems in a new child container of `root`, made
// here, in the order their frame updates rely on (the click system before the
// feedback systems); `root` gets their interfaces, eagerly. Gives the child.
Platform::DI::Container& InstallGameplay(Platform::DI::Container& root);

}  // namespace Gameplay::Installers
