#pragma once

#include "framework/services/remote/RemoteManager.h"
#include "game/features/dailyrewards/configs/DailyRewardsRemoteInfo.h"
#include "platform/di/Types.h"

namespace DailyRewards::Controllers {

// The streak's remote settings, taken once from the remote defaults when the
// controller is made.
class DailyRewardsRemoteController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Remote::Managers::RemoteManager&>;

    explicit DailyRewardsRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager) {
        remoteManager.TryFetch(remoteInfo_);
    }

    // The remote defaults' own DailyRewardsRemoteInfo; null when they hold none.
    const Configs::DailyRewardsRemoteInfo* RemoteInfo() const { return remoteInfo_; }

private:
    const Configs::DailyRewardsRemoteInfo* remoteInfo_ = nullptr;
};

}  // namespace DailyRewards::Controllers
