/*
 * Fills a dependency-injection container with the framework's services, one shared instance of
 * each. Services that need scene objects or assets receive them from settings_ through
 * WithArguments, and RemoteManager and AdsManager are given the same main-thread queue. Several
 * settings are held by reference, so those objects must still be alive when InstallBindings runs.
 * The statements run top to bottom, so moving one changes the order in which the container learns
 * of the services.
 */
#include "framework/ModulesInstaller.h"

#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/di/NetworkManager.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/SystemsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/data/DataFactory.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/views/ViewFactory.h"
#include "framework/ui/windows/WindowsManager.h"
#include "platform/di/Container.h"

namespace Modules::DI {

void ModulesInstaller::InstallBindings(Platform::DI::Container& container) {
    // Eager asks the container to build the instance without waiting for a first request; bindings
    // lacking it leave that out.
    container.Bind<Remote::Managers::RemoteManager>()
        .WithArguments(settings_.jsonLibrary, settings_.remoteSettings, settings_.mainThreadQueue)
        .AsSingle()
        .Eager();
    container.Bind<Signals::SignalsManager>().AsSingle().Eager();
    // The loop has to be a component on a scene object, so the container adds it to gameContainer
    // instead of constructing a plain object.
    container.Bind<Loop::LoopManager>().FromNewComponentOn(settings_.gameContainer).AsSingle();
    container.Bind<Data::Managers::DataManager>()
        .WithArguments(settings_.dataSettings, settings_.preferences)
        .AsSingle();
    container.Bind<Data::Managers::DataFactory>().AsSingle().Eager();
    container.Bind<States::StatesManager>().AsSingle();
    container.Bind<UI::Windows::WindowsManager>()
        .WithArguments(settings_.windowsContainer, settings_.windowsSettings)
        .AsSingle();
    container.Bind<UI::Elements::UIElementsManager>()
        .WithArguments(settings_.elementsContainer, settings_.elementsSettings)
        .AsSingle();
    container.Bind<UI::Views::ViewFactory>().WithArguments(settings_.viewSettings).AsSingle();
    container.Bind<Audio::AudioManager>()
        .WithArguments(settings_.audioContainer, settings_.audioSettings)
        .AsSingle();
    // Binding the interfaces too lets the container find this instance by what it implements, as
    // well as by its class.
    container.BindInterfacesAndSelfTo<Ads::AdsManager>()
        .WithArguments(settings_.adsSettings, settings_.adNetwork, settings_.mainThreadQueue)
        .AsSingle();
    container.InstallSignalBus();
    // Unlike the other bindings here, this one is also copied into child containers.
    container.Bind<DIManager>().AsSingle().CopyIntoAllChildren();
    container.BindInterfacesAndSelfTo<Systems::SystemsManager>().AsSingle().Eager();
    container.Bind<NetworkManager>().AsSingle();
    container.Bind<Configurations::Managers::ConfigurationsManager>()
        .WithArguments(settings_.configurationsSettings)
        .AsSingle();
}

}  // namespace Modules::DI
