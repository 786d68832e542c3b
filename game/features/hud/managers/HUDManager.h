#pragma once

#include "framework/core/architecture/Manager.h"

namespace HUD::Managers {

// The HUD feature's facade: it hands out the publishing controllers of the HUD
// container and of the root, among them the HUD window's controller.
class HUDManager final : public Modules::Architecture::Managers::Manager {
public:
    using Manager::Manager;
};

}  // namespace HUD::Managers
