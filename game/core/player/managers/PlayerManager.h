#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/architecture/Manager.h"
#include "platform/di/Types.h"

namespace Player::Managers {

// The player feature's facade: other features take the wallet, the level and the
// nickname controllers from it with TryGetController<T>. It lists the publishing
// controllers of the player's own container only, in binding order.
class PlayerManager : public Modules::Architecture::Managers::Manager {
public:
    using Dependencies = Platform::DI::Types<
        Platform::DI::LocalOnly<std::vector<Modules::Architecture::Managers::IPublishable*>>>;

    explicit PlayerManager(std::vector<Modules::Architecture::Managers::IPublishable*> facades)
        : Manager(std::move(facades)) {}
};

}  // namespace Player::Managers
