#pragma once

#include "platform/di/Container.h"

namespace HUD::Installers {

// Binds the HUD feature: a new child container of `root`, made here, holds the
// state, the window controller and the events controller (each also bound in
// `root` under its interfaces, eagerly) and the facade, which `root` exposes
// eagerly too. Gives the child container.
Platform::DI::Container& InstallHUD(Platform::DI::Container& root);

}  // namespace HUD::Installers
