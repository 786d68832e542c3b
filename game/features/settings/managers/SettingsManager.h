#pragma once

#include "framework/core/architecture/Manager.h"

namespace Settings::Managers {

// The settings feature's facade: it hands out the publishing controllers of the
// settings container and of the root. No settings controller publishes itself,
// so it offers none of its own.
class SettingsManager final : public Modules::Architecture::Managers::Manager {
public:
    using Manager::Manager;
};

}  // namespace Settings::Managers
