#pragma once

#include "framework/services/remote/RemoteManager.h"
#include "game/core/player/configs/PlayerRemoteInfo.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// The player's remote settings, taken once from the remote defaults when the controller
// is made.
class PlayerRemoteController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Remote::Managers::RemoteManager&>;

    explicit PlayerRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager);

    // The remote defaults' own PlayerRemoteInfo; null when they hold none.
    const Configs::PlayerRemoteInfo* RemoteInfo() const { return remoteInfo_; }

private:
    const Modules::Remote::Managers::RemoteManager& remoteManager_;
    const Configs::PlayerRemoteInfo* remoteInfo_ = nullptr;
};

}  // namespace Player::Controllers
