#pragma once

#include "framework/services/remote/RemoteManager.h"
#include "game/features/store/configs/StoreRemoteInfo.h"
#include "platform/di/Types.h"

namespace Store::Controllers {

// The store's remote settings, taken once from the remote defaults when the
// controller is made.
class StoreRemoteController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Remote::Managers::RemoteManager&>;

    explicit StoreRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager);

    // The remote defaults' own StoreRemoteInfo; null when they hold none.
    const Configs::StoreRemoteInfo* RemoteInfo() const { return remoteInfo_; }

private:
    const Configs::StoreRemoteInfo* remoteInfo_ = nullptr;
};

}  // namespace Store::Controllers
