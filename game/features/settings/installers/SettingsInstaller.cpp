/*
 * Wires the settings feature into the game's containers. The controllers live in a child
 * container, and other features reach them through what is also bound in the root.
 */
#include "game/features/settings/installers/SettingsInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/settings/controllers/SettingsConfigController.h"
#include "game/features/settings/controllers/SettingsDataController.h"
#include "game/features/settings/controllers/SettingsEventsController.h"
#include "game/features/settings/controllers/SettingsStateController.h"
#include "game/features/settings/controllers/SettingsWindowController.h"
#include "game/features/settings/managers/SettingsManager.h"
// The container needs the complete class of every constructor dependency.
#include "framework/services/audio/AudioManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "platform/links/ExternalLinks.h"

namespace Settings::Installers {

Platform::DI::Container& InstallSettings(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& settings = root.CreateChild("Settings");
    BindInterfacesByParentAndSelfTo<Controllers::SettingsDataController>(settings).AsSingle().Eager();
    BindInterfacesByParentAndSelfTo<Controllers::SettingsEventsController>(settings).AsSingle().Eager();
    // These three need no Eager of their own: the events controller above is eager and names them
    // among its dependencies, so building it builds them too.
    BindInterfacesByParentAndSelfTo<Controllers::SettingsStateController>(settings).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::SettingsWindowController>(settings).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::SettingsConfigController>(settings).AsSingle();
    settings.Bind<Managers::SettingsManager>().AsSingle();
    // The facade is bound in both containers, but this binding takes it from the child, where its
    // dependencies are resolved. It has to follow the child's own binding of the facade.
    root.Bind<Managers::SettingsManager>().FromContainer(settings).AsSingle().Eager();
    return settings;
}

}  // namespace Settings::Installers
