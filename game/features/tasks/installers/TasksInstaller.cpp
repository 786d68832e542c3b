/*
 * Wires the tasks feature into a child container, where the row builder and the events controller
 * draw on the same data, window, remote and state objects. The two eager bindings start the
 * feature; the others supply what those two need.
 */
#include "game/features/tasks/installers/TasksInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/tasks/controllers/TasksController.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/controllers/TasksEventsController.h"
#include "game/features/tasks/controllers/TasksRemoteController.h"
#include "game/features/tasks/controllers/TasksStateController.h"
#include "game/features/tasks/controllers/TasksWindowController.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "platform/share/ShareSheet.h"

namespace Tasks::Installers {

Platform::DI::Container& InstallTasks(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& tasks = root.CreateChild("Tasks");
    BindInterfacesByParentAndSelfTo<Controllers::TasksRemoteController>(tasks).AsSingle();
    // Must be a single instance: the row builder takes entries from its list, and a save writes
    // that same list. With a second instance, each would hold its own list and overwrite the
    // other's record under the shared key.
    BindInterfacesByParentAndSelfTo<Controllers::TasksDataController>(tasks).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::TasksWindowController>(tasks).AsSingle();
    // Also single, because the events controller has to subscribe to the very state object whose
    // opening and closing it follows.
    BindInterfacesByParentAndSelfTo<Controllers::TasksStateController>(tasks).AsSingle();
    // Eager because its work is done through subscriptions rather than calls from the other
    // classes bound here.
    BindInterfacesByParentAndSelfTo<Controllers::TasksEventsController>(tasks).AsSingle().Eager();
    BindInterfacesByParentAndSelfTo<Controllers::TasksController>(tasks).AsSingle().Eager();
    return tasks;
}

}  // namespace Tasks::Installers
