#pragma once

#include "game/features/roulette/configs/RouletteRemoteInfo.h"
#include "platform/di/Types.h"

namespace Modules::Remote::Managers {
class RemoteManager;
}

namespace Roulette::Controllers {

// The prize wheel's remote record, taken from the remote defaults when made.
class RouletteRemoteController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Remote::Managers::RemoteManager&>;

    explicit RouletteRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager);

    // The defaults' own record; null when they hold none.
    const Configs::RouletteRemoteInfo* RemoteInfo() const { return remoteInfo_; }

private:
    const Configs::RouletteRemoteInfo* remoteInfo_ = nullptr;
};

}  // namespace Roulette::Controllers
