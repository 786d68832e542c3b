/*
 * Wires the HUD's controllers and manager into a child container and lets the root reach the
 * manager.
 */
#include "game/features/hud/installers/HUDInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/hud/controllers/HUDEventsController.h"
#include "game/features/hud/controllers/HUDStateController.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/managers/HUDManager.h"

namespace HUD::Installers {

Platform::DI::Container& InstallHUD(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& hud = root.CreateChild("HUD");
    BindInterfacesByParentAndSelfTo<Controllers::HUDStateController>(hud).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::HUDWindowController>(hud).AsSingle();
    // Eager because this controller works through its subscriptions, not through calls from
    // others.
    BindInterfacesByParentAndSelfTo<Controllers::HUDEventsController>(hud).AsSingle().Eager();
    hud.Bind<Managers::HUDManager>().AsSingle();
    // Forwards to the child's single binding above, so both containers share one manager.
    root.Bind<Managers::HUDManager>().FromContainer(hud).AsSingle().Eager();
    return hud;
}

}  // namespace HUD::Installers
