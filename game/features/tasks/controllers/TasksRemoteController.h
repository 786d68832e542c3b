#pragma once

#include "framework/services/remote/RemoteManager.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "platform/di/Types.h"

namespace Tasks::Controllers {

// The tasks' remote settings, taken once from the remote defaults when the controller
// is made.
class TasksRemoteController {
public:
    using Dependencies = Platform::DI::Types<const Modules::Remote::Managers::RemoteManager&>;

    explicit TasksRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager) {
        remoteManager.TryFetch(remoteInfo_);
    }

    // The remote defaults' own TasksRemoteInfo; null when they hold none.
    const Configs::TasksRemoteInfo* RemoteInfo() const { return remoteInfo_; }

private:
    const Configs::TasksRemoteInfo* remoteInfo_ = nullptr;
};

}  // namespace Tasks::Controllers
