#pragma once

#include "framework/core/configurations/ConfigurationsManager.h"
#include "game/features/settings/configs/SettingsConfigurationSO.h"
#include "platform/di/Types.h"

namespace Settings::Controllers {

// Takes the settings configuration from the library once, when it is made.
class SettingsConfigController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Configurations::Managers::ConfigurationsManager&>;

    explicit SettingsConfigController(
        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager) {
        configurationsManager.TryGetConfiguration(config_);
    }

    // The settings configuration; null when the library holds none.
    const Configs::SettingsConfigurationSO* Config() const { return config_; }

private:
    const Configs::SettingsConfigurationSO* config_ = nullptr;
};

}  // namespace Settings::Controllers
