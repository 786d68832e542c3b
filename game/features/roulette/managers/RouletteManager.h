#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/architecture/Manager.h"
#include "platform/di/Types.h"

namespace Roulette::Managers {

// The prize wheel's facade: the publishing controllers of its own container (the
// items and window controllers) and of the root, handed out by class.
class RouletteManager final : public Modules::Architecture::Managers::Manager {
public:
    using Dependencies = Platform::DI::Types<std::vector<Modules::Architecture::Managers::IPublishable*>>;

    explicit RouletteManager(std::vector<Modules::Architecture::Managers::IPublishable*> publishables)
        : Manager(std::move(publishables)) {}
};

}  // namespace Roulette::Managers
