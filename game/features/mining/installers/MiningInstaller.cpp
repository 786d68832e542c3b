/*
 * Builds the home screen's child container under the root and shares its facade there, so other
 * features can ask the root for it.
 */
#include "game/features/mining/installers/MiningInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/mining/controllers/MiningEventsController.h"
#include "game/features/mining/controllers/MiningStateController.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/managers/MiningManager.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/signals/SignalsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Mining::Installers {

Platform::DI::Container& InstallMining(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& home = root.CreateChild("Mining");
    BindInterfacesByParentAndSelfTo<Controllers::MiningWindowController>(home).AsSingle();
    BindInterfacesByParentAndSelfTo<HUD::Controllers::MiningStateController>(home).AsSingle();
    // Its constructor is what connects to the home state, so creating it only on first request
    // could miss an opening.
    BindInterfacesByParentAndSelfTo<Controllers::MiningEventsController>(home).AsSingle().Eager();
    home.Bind<HUD::Managers::MiningManager>().AsSingle();
    // Forwards to the child's single instance. The facade asks for LocalOnly publishing
    // controllers, so one made in the root itself would not gather those of the home container.
    root.Bind<HUD::Managers::MiningManager>().FromContainer(home).AsSingle().Eager();
    return home;
}

}  // namespace Mining::Installers
