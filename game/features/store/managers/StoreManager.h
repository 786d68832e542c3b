#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/architecture/Manager.h"
#include "platform/di/Types.h"

namespace Store::Managers {

// The store's facade: the publishing controllers of the store's own container. The
// store publishes none, so it offers nothing yet.
class StoreManager final : public Modules::Architecture::Managers::Manager {
public:
    using Dependencies = Platform::DI::Types<
        Platform::DI::LocalOnly<std::vector<Modules::Architecture::Managers::IPublishable*>>>;

    explicit StoreManager(std::vector<Modules::Architecture::Managers::IPublishable*> facades)
        : Manager(std::move(facades)) {}
};

}  // namespace Store::Managers
