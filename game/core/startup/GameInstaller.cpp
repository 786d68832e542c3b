#include "game/core/startup/GameInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/game/controllers/GameDataController.h"
#include "game/core/game/controllers/GameTimeController.h"
#include "game/core/gameplay/ClickCurrencySystem.h"
#include "game/core/gameplay/CurrencyPunchSystem.h"
#include "game/core/gameplay/CurrencySoundsSystem.h"
#include "game/core/gameplay/CurrencyVFXSystem.h"
#include "game/core/gameplay/IdentityActivitySystem.h"
#include "game/core/gameplay/ModificationCurrencySystem.h"
#include "game/core/items/currency/factories/CurrencyFactory.h"
#include "game/core/modifications/controllers/BoostModificationController.h"
#include "game/core/modifications/controllers/ModificationController.h"
#include "game/core/modifications/managers/ModificationsFactory.h"
#include "game/core/modifications/managers/ModificationsManager.h"
#include "game/core/player/controllers/PlayerConfigController.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/features/alerts/managers/AlertsManager.h"
#include "game/features/home/installers/MiningInstaller.h"
#include "game/features/hud/installers/HUDInstaller.h"
#include "platform/di/Container.h"

namespace Game {

namespace {

using Modules::DI::BindInterfacesByParentAndSelfTo;
using Platform::DI::Container;

void InstallGameplay(Container& root) {
    Container& gameplay = root.CreateChild("gameplay");
    BindInterfacesByParentAndSelfTo<Gameplay::ClickCurrencySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<Gameplay::CurrencyPunchSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<Gameplay::CurrencyVFXSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<Gameplay::IdentityActivitySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<Gameplay::CurrencySoundsSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<Gameplay::ModificationCurrencySystem>(gameplay).AsSingle();
}

void InstallPlayer(Container& root) {
    using namespace Player::Controllers;
    Container& player = root.CreateChild("player");
    BindInterfacesByParentAndSelfTo<PlayerRemoteController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerDataController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerConfigController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerMiningController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerCurrencyController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerLevelController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerNicknameController>(player).AsSingle();
    player.Bind<Player::Managers::PlayerManager>().AsSingle();
    root.Bind<Player::Managers::PlayerManager>().FromContainer(player).AsSingle();
}

void InstallModifications(Container& root) {
    namespace Controllers = Modifications::Controllers;
    namespace Managers = Modifications::Managers;
    Container& modifications = root.CreateChild("modifications");
    modifications.Bind<Controllers::ModificationController>().To<Controllers::BoostModificationController>().AsSingle();
    modifications.Bind<Managers::ModificationsFactory>().AsSingle();
    modifications.Bind<Managers::ModificationsManager>().AsSingle();
    root.Bind<Managers::ModificationsFactory>().FromContainer(modifications).AsSingle();
    root.Bind<Managers::ModificationsManager>().FromContainer(modifications).AsSingle().Eager();
}

}  // namespace

void GameInstaller::InstallBindings(Container& container) {
    InstallGameplay(container);
    InstallPlayer(container);
    Mining::Installers::InstallMining(container);
    HUD::Installers::InstallHUD(container);
    InstallModifications(container);

    container.Bind<Items::Currency::Factories::CurrencyFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<Alerts::Managers::AlertsManager>().AsSingle().Eager();
    container.BindInterfacesAndSelfTo<Controllers::GameDataController>().AsSingle().Eager();
    container.BindInterfacesAndSelfTo<Controllers::GameTimeController>().AsSingle().Eager();
    container.Bind<GameManager>().FromNewComponentOn(gameContainer_).AsSingle().Eager();
}

}  // namespace Game
