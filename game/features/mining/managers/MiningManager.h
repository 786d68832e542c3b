#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/architecture/Manager.h"
#include "platform/di/Types.h"

namespace HUD::Managers {

// The home screen's facade: the publishing controllers of the home screen's own
// container (its window controller), handed out by class.
class MiningManager final : public Modules::Architecture::Managers::Manager {
public:
    using Dependencies = Platform::DI::Types<
        Platform::DI::LocalOnly<std::vector<Modules::Architecture::Managers::IPublishable*>>>;

    explicit MiningManager(std::vector<Modules::Architecture::Managers::IPublishable*> publishables)
        : Manager(std::move(publishables)) {}
};

}  // namespace HUD::Managers
