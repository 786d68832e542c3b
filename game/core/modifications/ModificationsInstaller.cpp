/*
 * Sets up the modifications in a child container and opens part of it to the root. The controller
 * binding stays in the child, while the factory and the manager are also bound in the root with
 * the child as their source.
 */
#include "game/core/modifications/ModificationsInstaller.h"

#include "game/core/modifications/BoostModificationController.h"
#include "game/core/modifications/ModificationController.h"
#include "game/core/modifications/ModificationsFactory.h"
#include "game/core/modifications/ModificationsManager.h"

namespace Modifications::Installers {

Platform::DI::Container& InstallModifications(Platform::DI::Container& root) {
    Platform::DI::Container& modifications = root.CreateChild("modifications");
    // The manager depends on a list of pointers to this base class, so the controller is bound
    // under it and not under its own class.
    modifications.Bind<Controllers::ModificationController>()
        .To<Controllers::BoostModificationController>()
        .AsSingle();
    modifications.Bind<Managers::ModificationsFactory>().AsSingle();
    modifications.Bind<Managers::ModificationsManager>().AsSingle();
    root.Bind<Managers::ModificationsFactory>().FromContainer(modifications).AsSingle();
    root.Bind<Managers::ModificationsManager>().FromContainer(modifications).AsSingle().Eager();
    return modifications;
}

}  // namespace Modifications::Installers
