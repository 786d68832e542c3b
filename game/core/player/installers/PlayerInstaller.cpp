/*
 * Builds the player feature's child container and makes its facade reachable from the root. The
 * controllers are bound one after another, and that order carries through to their hooks and to
 * the list the facade receives, so moving a line changes behaviour.
 */
#include "game/core/player/installers/PlayerInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/core/player/controllers/PlayerConfigController.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Player::Installers {

Platform::DI::Container& InstallPlayer(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    using namespace Controllers;
    Platform::DI::Container& player = root.CreateChild("player");
    BindInterfacesByParentAndSelfTo<PlayerRemoteController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerDataController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerConfigController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerMiningController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerCurrencyController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerLevelController>(player).AsSingle();
    BindInterfacesByParentAndSelfTo<PlayerNicknameController>(player).AsSingle();
    // One facade, two bindings: the first makes it in the child, where its local-only list of
    // publishing controllers can be filled, and the second lets the root pass on that object
    // instead of making its own.
    player.Bind<Managers::PlayerManager>().AsSingle();
    root.Bind<Managers::PlayerManager>().FromContainer(player).AsSingle();
    return player;
}

}  // namespace Player::Installers
