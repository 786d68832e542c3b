/*
 * Wires the streak's classes into a child container of the root and exposes the facade to the rest
 * of the game through the root. The controllers are single instances, so the day, the record and
 * the window handle are shared by whichever classes take them.
 */
#include "game/features/dailyrewards/installers/DailyRewardsInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/dailyrewards/controllers/DailyRewardsController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDataController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDayController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsRemoteController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsWindowController.h"
#include "game/features/dailyrewards/managers/DailyRewardsManager.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/di/DIManager.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/game/controllers/GameTimeController.h"
#include "game/core/game/time/GameClock.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"

namespace DailyRewards::Installers {

Platform::DI::Container& InstallDailyRewards(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& daily = root.CreateChild("DailyRewards");
    BindInterfacesByParentAndSelfTo<Controllers::DailyRewardsRemoteController>(daily).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::DailyRewardsDataController>(daily).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::DailyRewardsDayController>(daily).AsSingle();
    // Nothing bound here takes the card builder as a dependency, so it is made eagerly. It has to
    // execute after the day roll but does not take the day controller either, so its constructor
    // arguments alone do not give that order.
    BindInterfacesByParentAndSelfTo<Controllers::DailyRewardsController>(daily).AsSingle().Eager();
    BindInterfacesByParentAndSelfTo<Controllers::DailyRewardsWindowController>(daily).AsSingle();
    daily.Bind<Managers::DailyRewardsManager>().AsSingle().Eager();
    // Resolves the facade through the child, because its list of publishing controllers is
    // gathered from the container that builds it; a plain binding here would gather the root's.
    root.Bind<Managers::DailyRewardsManager>().FromContainer(daily).AsSingle().Eager();
    return daily;
}

}  // namespace DailyRewards::Installers
