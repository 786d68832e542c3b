/*
 * Wires the wheel's classes into a child container and exposes the facade in the root. The
 * bindings only declare how things are made: the spin controller is bound before the items and
 * window controllers it takes, so the wheel's classes can be resolved only after these bindings
 * are complete.
 */
#include "game/features/roulette/installers/RouletteInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/roulette/controllers/RouletteConfigController.h"
#include "game/features/roulette/controllers/RouletteDataController.h"
#include "game/features/roulette/controllers/RouletteEventsController.h"
#include "game/features/roulette/controllers/RouletteItemsController.h"
#include "game/features/roulette/controllers/RouletteRemoteController.h"
#include "game/features/roulette/controllers/RouletteSpinEventController.h"
#include "game/features/roulette/controllers/RouletteStateController.h"
#include "game/features/roulette/controllers/RouletteWindowController.h"
#include "game/features/roulette/managers/RouletteManager.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Roulette::Installers {

Platform::DI::Container& InstallRoulette(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& roulette = root.CreateChild("Roulette");
    BindInterfacesByParentAndSelfTo<Controllers::RouletteRemoteController>(roulette).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteDataController>(roulette).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteStateController>(roulette).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteConfigController>(roulette).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteEventsController>(roulette).AsSingle().Eager();
    // This controller works through its hooks and the window's signals, so it has to exist even
    // when no class asks for it; hence Eager. Making it also needs the remote, data, items and
    // window controllers, which it takes by reference.
    BindInterfacesByParentAndSelfTo<Controllers::RouletteSpinEventController>(roulette).AsSingle().Eager();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteItemsController>(roulette).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RouletteWindowController>(roulette).AsSingle();
    roulette.Bind<Managers::RouletteManager>().AsSingle();
    // The root's binding takes the facade from the child container, so code that knows only the
    // root can reach the wheel's controllers without holding the child.
    root.Bind<Managers::RouletteManager>().FromContainer(roulette).AsSingle().Eager();
    return roulette;
}

}  // namespace Roulette::Installers
