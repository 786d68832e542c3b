/*
 * Fills the root container in two stages: the feature installers first, then the objects that
 * belong to the root itself. Because binding order is also hook and update order, a line moved
 * here changes when its objects run, even though the code still compiles.
 */
#include "game/core/startup/GameInstaller.h"

#include "framework/core/di/DIManager.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/game/controllers/GameDataController.h"
#include "game/core/game/controllers/GameTimeController.h"
#include "game/core/game/time/GameClock.h"
#include "game/core/gameplay/installers/GameplayInstaller.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/modifications/ModificationsInstaller.h"
#include "game/core/player/installers/PlayerInstaller.h"
#include "game/core/startup/GameManager.h"
#include "game/features/alerts/managers/AlertsManager.h"
#include "game/features/dailyrewards/installers/DailyRewardsInstaller.h"
#include "game/features/hud/installers/HUDInstaller.h"
#include "game/features/mining/installers/MiningInstaller.h"
#include "game/features/rate_us/installers/RateUsInstaller.h"
#include "game/features/rewards/installers/RewardsInstaller.h"
#include "game/features/roulette/installers/RouletteInstaller.h"
#include "game/features/settings/installers/SettingsInstaller.h"
#include "game/features/store/installers/StoreInstaller.h"
#include "game/features/tasks/installers/TasksInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

namespace Game {

void GameInstaller::InstallBindings(Platform::DI::Container& container) {
    // One child container per feature, in this order.
    Gameplay::Installers::InstallGameplay(container);
    // The player comes before the features below it, so its run-once controllers, such as the one
    // that reads the nickname, are bound ahead of theirs.
    Player::Installers::InstallPlayer(container);
    Mining::Installers::InstallMining(container);
    DailyRewards::Installers::InstallDailyRewards(container);
    Roulette::Installers::InstallRoulette(container);
    HUD::Installers::InstallHUD(container);
    Store::Installers::InstallStore(container);
    RateUs::Installers::InstallRateUs(container);
    Tasks::Installers::InstallTasks(container);
    Rewards::Installers::InstallRewards(container);
    Modifications::Installers::InstallModifications(container);
    Settings::Installers::InstallSettings(container);

    // The root's own objects; the game manager last.
    container.Bind<Items::Currency::Factories::CurrencyFactory>().AsSingle();
    // Bound under its interfaces as well as its own type, so that a lookup by role can find it;
    // GameManager collects objects that way, by IExecutable and IUpdatable. Eager creates it with
    // the container instead of on first request.
    container.BindInterfacesAndSelfTo<Alerts::Managers::AlertsManager>().AsSingle().Eager();
    // The clock has no hooks, so it takes no place in the start-up lists.
    container.Bind<Time::GameClock>().AsSingle();
    container.BindInterfacesAndSelfTo<Controllers::GameDataController>().AsSingle().Eager();
    container.BindInterfacesAndSelfTo<Controllers::GameTimeController>().AsSingle().Eager();
    // The container adds this component to the game container object. Without Eager it would be
    // added only once some class asked for it, and its first-frame hook is what starts the game.
    container.Bind<GameManager>().FromNewComponentOn(gameContainer_).AsSingle().Eager();
}

}  // namespace Game
