#pragma once

#include "platform/di/Container.h"

namespace Player::Installers {

// Binds the player feature: a new child container of `root`, made here, holds
// the remote, data, config, mining, wallet, level and nickname controllers (each
// role with interfaces also bound in `root` under them, eagerly) and the
// facade, which `root` exposes on first request. Gives the child container.
Platform::DI::Container& InstallPlayer(Platform::DI::Container& root);

}  // namespace Player::Installers
