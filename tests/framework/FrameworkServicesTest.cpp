/*
 * Exercises the service layer through its public calls: object lookup, controllers, configuration
 * assets, signals, reachability and the installer that binds the services to a container. The
 * early tests build a single manager by hand from a small container or plain objects. The last one
 * runs inside the engine fixture, installs everything into a root container and resolves from both
 * the root and a child. Where it matters which object comes back, the checks compare addresses, so
 * an equal copy would not pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ModulesInstaller.h"
#include "framework/core/architecture/Controller.h"
#include "framework/core/architecture/Manager.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/di/NetworkManager.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/SystemsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/views/ViewFactory.h"
#include "framework/ui/windows/WindowsExtensions.h"
#include "framework/ui/windows/WindowsManager.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/di/Container.h"
#include "platform/di/Errors.h"
#include "platform/prefs/MemoryPreferences.h"
#include "support/EngineFixture.h"

namespace {

using namespace Modules;
using Architecture::Managers::IPublishable;
using Architecture::Managers::Manager;
using Platform::DI::Container;

// The Interfaces list names the types that BindInterfacesAndSelfTo binds beside the class itself.
// OtherService has no such list and reaches the manager through Instantiate instead of a binding.
class Service : public IPublishable {
public:
    using Interfaces = Platform::DI::Types<IPublishable>;
};
class SpecialService : public Service {};
class OtherService : public IPublishable {};

TEST(DIManagerTest, ResolveGathersRememberedObjectsBeforeBoundOnes) {
    Container root;
    // AsSingle matters here: the address checks below need every lookup of the service to give one
    // object.
    root.BindInterfacesAndSelfTo<Service>().AsSingle();
    root.Bind<DI::DIManager>().AsSingle();
    root.Start();
    auto& manager = root.Resolve<DI::DIManager>();
    Service& bound = root.Resolve<Service>();
    // Inject makes the manager remember an object it did not create. It runs before Instantiate,
    // so the remembered order is bound, then other.
    manager.Inject(bound);
    OtherService& other = manager.Instantiate<OtherService>();

    EXPECT_TRUE(manager.Resolve<IPublishable>(DI::ResolveType::None).empty());
    EXPECT_EQ(manager.Resolve<IPublishable>(DI::ResolveType::Injected),
              (std::vector<IPublishable*>{&bound, &other}));
    EXPECT_EQ(manager.Resolve<IPublishable>(DI::ResolveType::Binded), (std::vector<IPublishable*>{&bound}));
    // All joins the remembered objects and the bound ones without dropping duplicates. The service
    // is both, so it appears first and last: bound, other, bound.
    EXPECT_EQ(manager.Resolve<IPublishable>(DI::ResolveType::All),
              (std::vector<IPublishable*>{&bound, &other, &bound}));
    // The requested type filters the remembered list: other is an IPublishable but not a Service,
    // so one entry is left.
    EXPECT_EQ(manager.Resolve<Service>(DI::ResolveType::Injected), (std::vector<Service*>{&bound}));
}

// Instantiate needs no binding for the class and builds a new object on each call. The manager
// keeps both, so a lookup by class gives two entries.
TEST(DIManagerTest, TwoInstantiationsMakeTwoRememberedObjects) {
    Container root;
    root.Bind<DI::DIManager>().AsSingle();
    root.Start();
    auto& manager = root.Resolve<DI::DIManager>();
    auto& first = manager.Instantiate<OtherService>();
    auto& second = manager.Instantiate<OtherService>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(manager.Resolve<OtherService>(DI::ResolveType::Injected).size(), 2u);
}

TEST(ManagerTest, TryGetControllerGivesTheFirstOfTheClassOrASubclass) {
    Service plain;
    SpecialService special;
    OtherService other;
    // List order decides the result. The lookup for Service passes over other, which is unrelated,
    // and stops at special, a subclass, before it reaches plain. Listing special twice does no
    // harm.
    Manager facade({&other, &special, &plain, &special});
    Service* found = nullptr;
    EXPECT_TRUE(facade.TryGetController(found));
    EXPECT_EQ(found, &special);

    Manager empty({});
    // The pointer still holds special from the call above, so the null check after this line
    // proves that a failed lookup clears its output.
    EXPECT_FALSE(empty.TryGetController(found));
    EXPECT_EQ(found, nullptr);
}

TEST(ControllerTest, HoldsAReplaceableModelAndAFixedPresenter) {
    class Row : public Architecture::Controllers::Controller<int, const char*> {
    public:
        using Controller::Controller;
    };
    Row row(1, "view");
    // The model is a public member that can be assigned directly, while the presenter is read
    // through a call and keeps its constructor value.
    row.Model = 2;
    EXPECT_EQ(row.Model, 2);
    EXPECT_STREQ(row.Presenter(), "view");
}

// The inheritance between these assets lets a request for the base class match a derived asset.
// UnusedConfig is never put in the library, so it stands for a class with no match.
class FirstConfig : public Platform::Asset {};
class DerivedConfig : public FirstConfig {};
class UnusedConfig : public Platform::Asset {};

TEST(ConfigurationsManagerTest, FindsTheEarliestAssetOfTheClassSkippingEmptyEntries) {
    Common::ScriptableLibrary library;
    auto derived = std::make_shared<DerivedConfig>();
    auto first = std::make_shared<FirstConfig>();
    // The null entry must be skipped, not dereferenced. After it, derived comes before first, so a
    // request for FirstConfig gives the derived asset even though an exact match follows.
    library.variants = {nullptr, derived, first};
    Configurations::Managers::ConfigurationsManager configurations(library);

    const FirstConfig* found = nullptr;
    EXPECT_TRUE(configurations.TryGetConfiguration(found));
    EXPECT_EQ(found, derived.get());
    const UnusedConfig* missing = nullptr;
    EXPECT_FALSE(configurations.TryGetConfiguration(missing));
    EXPECT_EQ(missing, nullptr);
}

struct Ping {
    int value = 0;
};

TEST(SignalsManagerTest, SignalsMustBeDeclaredOnceBeforeUse) {
    Platform::DI::SignalBus bus;
    Signals::SignalsManager signals(bus);
    // Firing a signal that was not declared throws instead of being ignored, so declaration has to
    // come first.
    EXPECT_THROW(signals.Fire(Ping{}), Platform::DI::SignalNotDeclared);
    signals.DeclareSignal<Ping>();
    EXPECT_THROW(signals.DeclareSignal<Ping>(), Platform::DI::SignalAlreadyDeclared);
    // Once declared, a signal may be fired with no subscribers.
    EXPECT_NO_THROW(signals.Fire(Ping{}));

    std::vector<int> received;
    // The returned subscription is kept because Unsubscribe needs it to tell the two handlers of
    // the same signal apart.
    auto first = signals.Subscribe<Ping>([&](const Ping& ping) { received.push_back(ping.value); });
    auto second = signals.Subscribe<Ping>([&](const Ping& ping) { received.push_back(ping.value * 10); });
    signals.Fire(Ping{1});
    signals.Unsubscribe(first);
    signals.Fire(Ping{2});
    // Ping 1 reaches both handlers in subscription order and gives 1 and 10. Ping 2 comes after
    // the first was removed, so it adds only 20.
    EXPECT_EQ(received, (std::vector<int>{1, 10, 20}));
    // A subscription can be ended once; a second attempt throws.
    EXPECT_THROW(signals.Unsubscribe(first), Platform::DI::SignalNotSubscribed);
    signals.Unsubscribe(second);
}

TEST(NetworkManagerTest, OnlyNoReachabilityAtAllCountsAsOffline) {
    DI::NetworkManager network;
    // The override replaces the machine's real reachability, so the result does not depend on
    // where the test runs.
    Platform::Network::SetOverride(Platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(network.HasInternetConnection());
    Platform::Network::SetOverride(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(network.HasInternetConnection());
    // The override is set through a static call and outlives the local manager. Clearing it keeps
    // the carrier value from leaking into later tests; EXPECT checks do not return early, so this
    // line is reached even when one fails.
    Platform::Network::SetOverride(std::nullopt);
}

// Holds the settings and scene components handed to the installer. As fixture members they outlive
// the containers created in the test body, which matters because several are passed by reference.
class ModulesInstallerTest : public Support::EngineTest {
protected:
    Common::ScriptableLibrary library;
    UI::Windows::WindowsSettings windowsSettings;
    UI::Windows::WindowsContainer& windowsContainer =
        scene().CreateObject("Windows").AddComponent<UI::Windows::WindowsContainer>();
    UI::Elements::ElementsSettings elementsSettings;
    // The container component takes a canvas as a constructor argument, so the canvas is added to
    // its own object before this component is built.
    UI::Elements::UIElementsContainer& elementsContainer =
        scene().CreateObject("Overlay").AddComponent<UI::Elements::UIElementsContainer>(
            scene().CreateObject("Overlay canvas").AddComponent<Platform::UI::Canvas>());
    UI::Views::ViewSettings viewSettings;
    Platform::MemoryPreferences preferences;
};

TEST_F(ModulesInstallerTest, BindsTheFrameworkServicesWithTheLoopOnTheGameContainer) {
    Platform::GameObject& gameContainer = scene().CreateObject("Game");
    auto& audioContainer = scene().CreateObject("Audio").AddComponent<Audio::AudioContainer>(
        Platform::Handle<Platform::AudioSource>{}, Platform::Handle<Platform::AudioSource>{});
    auto network = std::make_shared<Platform::ScriptedAdNetwork>();
    // Designated initializers must follow the order in which the fields are declared, so a new
    // field has to be inserted at its matching place.
    DI::ModulesInstaller installer({.windowsSettings = windowsSettings,
                                    .windowsContainer = windowsContainer,
                                    .elementsSettings = elementsSettings,
                                    .elementsContainer = elementsContainer,
                                    .viewSettings = viewSettings,
                                    .gameContainer = gameContainer,
                                    .configurationsSettings = library,
                                    .audioContainer = audioContainer,
                                    .audioSettings = std::make_shared<Audio::AudiosSettings>(),
                                    .adsSettings = std::make_shared<Ads::AdsSettings>(),
                                    .adNetwork = network,
                                    .mainThreadQueue = engine.queue(),
                                    .jsonLibrary = std::make_shared<Remote::Settings::JsonLibrary>(),
                                    .remoteSettings = std::make_shared<Remote::Settings::RemoteSettings>(),
                                    .dataSettings = std::make_shared<Data::Settings::DataSettings>(),
                                    .preferences = preferences});
    Container root;
    root.Install(installer);
    // The child container lets the checks below tell services shared with the root from those made
    // for each container.
    Container& feature = root.CreateChild("feature");
    root.Start();

    EXPECT_EQ(gameContainer.GetComponent<Loop::LoopManager>(), nullptr);  // made on first request
    auto& loop = root.Resolve<Loop::LoopManager>();
    EXPECT_EQ(gameContainer.GetComponent<Loop::LoopManager>(), &loop);
    // The DIManager is made per container, and the child's one refers to the child itself. The
    // signals manager is shared, so both containers give the same object.
    EXPECT_NE(&root.Resolve<DI::DIManager>(), &feature.Resolve<DI::DIManager>());
    EXPECT_EQ(&feature.Resolve<DI::DIManager>().Container(), &feature);
    EXPECT_EQ(&feature.Resolve<Signals::SignalsManager>(), &root.Resolve<Signals::SignalsManager>());
    EXPECT_NO_THROW(root.Resolve<States::StatesManager>());
    EXPECT_NO_THROW(root.Resolve<Systems::SystemsManager>());
    EXPECT_NO_THROW(root.Resolve<DI::NetworkManager>());
    EXPECT_NO_THROW(root.Resolve<Configurations::Managers::ConfigurationsManager>());
    EXPECT_NO_THROW(root.Resolve<Audio::AudioManager>());
    auto& ads = root.Resolve<Ads::AdsManager>();
    // The ads manager can also be reached by its disposal interface, and both requests lead to one
    // object.
    EXPECT_EQ(&root.Resolve<Platform::DI::IDisposable>(), static_cast<Platform::DI::IDisposable*>(&ads));

    // The screen services are single, made on the first request.
    EXPECT_EQ(UI::Windows::WindowsExtensions::Manager(), nullptr);
    // Resolving the windows manager has a side effect: the static accessor, null until now, starts
    // to return it.
    auto& windows = root.Resolve<UI::Windows::WindowsManager>();
    EXPECT_EQ(UI::Windows::WindowsExtensions::Manager(), &windows);
    EXPECT_EQ(&feature.Resolve<UI::Windows::WindowsManager>(), &windows);
    EXPECT_EQ(&windows.WindowsContainer(), &windowsContainer);
    EXPECT_EQ(&feature.Resolve<UI::Elements::UIElementsManager>(),
              &root.Resolve<UI::Elements::UIElementsManager>());
    EXPECT_EQ(&feature.Resolve<UI::Views::ViewFactory>(), &root.Resolve<UI::Views::ViewFactory>());
    // Disposing the root must also reset the static accessor, or it would keep pointing at a
    // manager from a finished container.
    root.Dispose();
    EXPECT_EQ(UI::Windows::WindowsExtensions::Manager(), nullptr);
}

}  // namespace
