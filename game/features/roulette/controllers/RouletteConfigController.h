#pragma once

#include "framework/core/loop/IExecutable.h"
#include "game/features/roulette/configs/RouletteConfigurationSO.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Modules::Configurations::Managers {
class ConfigurationsManager;
}

namespace Roulette::Controllers {

// The prize wheel's settings asset, found by the initialise hook.
class RouletteConfigController final : public Platform::DI::IInitializable,
                                       public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Modules::Loop::IExecutable>;
    using Dependencies = Platform::DI::Types<const Modules::Configurations::Managers::ConfigurationsManager&>;

    explicit RouletteConfigController(
        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager)
        : configurationsManager_(configurationsManager) {}

    // Looks the asset up; Config stays null when the library lists none.
    void Initialize() override;
    // Nothing: the asset has no start-up work.
    void Execute() override {}

    const Configs::RouletteConfigurationSO* Config() const { return config_; }

private:
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager_;
    const Configs::RouletteConfigurationSO* config_ = nullptr;
};

}  // namespace Roulette::Controllers
