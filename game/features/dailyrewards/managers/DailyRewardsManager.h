#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/architecture/Manager.h"
#include "platform/di/Types.h"

namespace DailyRewards::Managers {

// The streak's facade: the publishing controllers of its own container. The streak
// publishes none, so it offers nothing.
class DailyRewardsManager final : public Modules::Architecture::Managers::Manager {
public:
    using Dependencies = Platform::DI::Types<
        Platform::DI::LocalOnly<std::vector<Modules::Architecture::Managers::IPublishable*>>>;

    explicit DailyRewardsManager(std::vector<Modules::Architecture::Managers::IPublishable*> facades)
        : Manager(std::move(facades)) {}
};

}  // namespace DailyRewards::Managers
