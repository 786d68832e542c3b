/*
 * Sets up the store's own container and connects it to the root. The classes are bound in the
 * child, where they can find one another as constructor dependencies, and the facade is then made
 * reachable from the root. Construction is driven by the eager bindings, which pull in the others
 * they depend on.
 */
#include "game/features/store/installers/StoreInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/store/controllers/StoreEventsController.h"
#include "game/features/store/controllers/StoreItemsController.h"
#include "game/features/store/controllers/StoreRemoteController.h"
#include "game/features/store/controllers/StoreStateController.h"
#include "game/features/store/controllers/StoreWindowController.h"
#include "game/features/store/managers/StoreFactory.h"
#include "game/features/store/managers/StoreManager.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/di/DIManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsFactory.h"

namespace Store::Installers {

Platform::DI::Container& InstallStore(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& store = root.CreateChild("Store");
    BindInterfacesByParentAndSelfTo<Controllers::StoreEventsController>(store).AsSingle().Eager();
    // Not marked eager itself: the eager card builder below takes it as a constructor argument, so
    // it is made by then at the latest.
    BindInterfacesByParentAndSelfTo<Controllers::StoreRemoteController>(store).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::StoreItemsController>(store).AsSingle().Eager();
    BindInterfacesByParentAndSelfTo<Controllers::StoreStateController>(store).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::StoreWindowController>(store).AsSingle();
    store.Bind<Managers::StoreFactory>().AsSingle();
    store.Bind<Managers::StoreManager>().AsSingle();
    // Forwards to the binding made in `store` just above, so both containers give the same facade;
    // without that child binding this one would have nothing to resolve.
    root.Bind<Managers::StoreManager>().FromContainer(store).AsSingle().Eager();
    return store;
}

}  // namespace Store::Installers
