#pragma once

#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/loop/IExecutable.h"
#include "game/core/player/configs/PlayerConfigurationSO.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// The player feature's settings asset, found at start-up.
class PlayerConfigController : public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IExecutable>;
    using Dependencies = Platform::DI::Types<const Modules::Configurations::Managers::ConfigurationsManager&>;

    explicit PlayerConfigController(
        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager)
        : configurationsManager_(configurationsManager) {}

    // Looks the asset up; Config stays null when the library lists none.
    void Execute() override;

    const Configs::PlayerConfigurationSO* Config() const { return config_; }

private:
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager_;
    const Configs::PlayerConfigurationSO* config_ = nullptr;
};

}  // namespace Player::Controllers
