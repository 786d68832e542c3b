/*
 * Builds the surroundings in which the alerts can be tested without the whole game. One class
 * loads the shipped assets or parses a configuration written in a test; the fixture puts that
 * configuration into a library, binds signals, home screen, HUD, overlay and AlertsManager in one
 * container, and starts it. A test calls Start once, then fires signals through the helpers and
 * looks at the elements that are alive in the scene. The services given to the container as
 * instances belong to the fixture, so TearDown drops the container before the rest goes away.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/common/settings/SettingsAssetTypes.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIExtensions.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/elements/ElementsSettings.h"
#include "framework/ui/elements/UIElementsContainer.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/gameplay/signals/ResourceSignal.h"
#include "game/core/items/CurrencyModel.h"
#include "game/core/items/ResourceModel.h"
#include "game/features/alerts/configs/AlertsAssetTypes.h"
#include "game/features/alerts/configs/AlertsConfigurationSO.h"
#include "game/features/alerts/managers/AlertsManager.h"
#include "game/features/common/views/ViewElementTypes.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/managers/HUDManager.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/managers/MiningManager.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "game/features/roulette/configs/RouletteAssetTypes.h"
#include "game/features/settings/configs/SettingsAssetTypes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Pointer.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"
#include "support/game/HomeWindowWorld.h"

namespace AlertsTesting {

// The game's assets as the program loads them: the overlay elements' settings
// and their templates, the configuration library, and the alerts configuration.
class AlertsAssets {
public:
    // Types also fills the registry inside the templates member, so that member must be
    // constructed already when the loader is initialised.
    AlertsAssets() : loader(Testing::SourceDirectory() / "assets", Types(*this)) {}

    // Uses the loader of the home templates, not the one of this class, because that is where the
    // view element types are registered.
    std::shared_ptr<const Modules::UI::Elements::ElementsSettings> Elements() {
        return std::make_shared<Modules::UI::Elements::ElementsSettings>(
            templates.loader.LoadList("settings/ElementsSettings.json", "elements"));
    }
    std::shared_ptr<const Modules::Common::ScriptableLibrary> Library() {
        return loader.Load<Modules::Common::ScriptableLibrary>("settings/ScriptableLibrary.json");
    }
    // The alerts configuration that the shipped library lists.
    std::shared_ptr<const Platform::Asset> ShippedAlerts() {
        for (const auto& variant : Library()->variants) {
            if (dynamic_cast<const Alerts::Configs::AlertsConfigurationSO*>(variant.get()) != nullptr) {
                return variant;
            }
        }
        throw std::logic_error("the shipped library lists no alerts configuration");
    }

    // An alerts configuration written in a test.
    static std::shared_ptr<const Alerts::Configs::AlertsConfigurationSO> Configuration(
        std::string_view json) {
        auto configuration = std::make_shared<Alerts::Configs::AlertsConfigurationSO>();
        // ReadAsset is called without a namespace and found through the type of its argument. Its
        // read errors pass through to the test, which is how broken configurations are checked.
        ReadAsset(Platform::Serialization::Json::parse(json), *configuration);
        return configuration;
    }

    // Must stay declared before the loader: the loader's initialiser already writes to it.
    Support::Game::HomeTemplates templates;
    Platform::AssetLoader loader;

private:
    // Runs while the object is still under construction, so it may touch only the templates member
    // and not the loader. It registers types in two places: the view elements in the templates'
    // own registry, the rest in the registry it returns.
    static Platform::AssetTypes Types(AlertsAssets& self) {
        Common::Views::RegisterViewElementTypes(self.templates.types);
        Platform::AssetTypes types;
        Modules::Common::RegisterSettingsAssetTypes(types);
        Game::RegisterCoreAssetTypes(types);
        Alerts::Configs::RegisterAlertsAssetTypes(types);
        Settings::Configs::RegisterSettingsAssetTypes(types);
        Roulette::Configs::RegisterAssetTypes(types);
        return types;
    }
};

// The flying-currency alert and the warning alert with known values: flights of
// exactly 0.2 seconds without a bend, and a warning at the top centre.
inline constexpr std::string_view kTestAlerts = R"({"AlertControllers": [
    {"$type": "FlyingCurrencyAlertController", "speed": {"min": 0.2, "max": 0.2}},
    {"$type": "WarningAlertController", "anchor": {"x": 0.5, "y": 1, "z": 0.5, "w": 1},
     "pivot": {"x": 0.5, "y": 1}, "anchoredPosition": {"x": 0, "y": -40}}]})";

// A root container holding what the alerts need, as the game binds it: the
// signals, a home screen container with the home window's controller and its
// facade, a HUD container with the HUD window's controller and its facade, the
// overlay elements made from the game's element templates, and the
// AlertsManager, eager, over the configuration library a test gives.
class AlertsTest : public Support::UITest {
protected:
    using CurrencySignal = Gameplay::CurrencySignal;
    using ResourceSignal = Gameplay::ResourceSignal;

    void SetUp() override {
        UITest::SetUp();
        // The pointer is static state, so each test sets it to the same known pixel and TearDown
        // resets it for the next one.
        Platform::UI::Pointer::SetPosition(kTapPixel);
        // A fixed seed makes every random choice the same from run to run, so positions and times
        // can be compared.
        Platform::Random::InitState(7);
    }
    void TearDown() override {
        // The container goes first, while the windows, the overlay and the engine that its objects
        // use still exist.
        root.reset();
        Platform::UI::Pointer::Reset();
        UITest::TearDown();
    }

    // Starts the container with the alerts of `configuration` (none: a library
    // without an alerts configuration).
    void Start(std::shared_ptr<const Platform::Asset> configuration,
               std::shared_ptr<const Modules::UI::Elements::ElementsSettings> elements = nullptr) {
        // Leaves exactly the given configuration in the library, or none when the pointer is
        // empty.
        library.variants.clear();
        if (configuration != nullptr) {
            library.variants.push_back(std::move(configuration));
        }
        // Without settings from the test the shipped ones are loaded. The pointer is kept in a
        // member so that the settings live as long as the elements manager built from them.
        elementsSettings = elements != nullptr ? std::move(elements) : assets.Elements();
        uiElementsManager =
            std::make_unique<Modules::UI::Elements::UIElementsManager>(overlay, *elementsSettings);

        root = std::make_unique<Platform::DI::Container>();
        Platform::DI::Container& container = *root;
        // Comes before anything that fires or subscribes, since the signals manager and the alerts
        // depend on the bus.
        container.InstallSignalBus();
        container.Bind<Modules::Signals::SignalsManager>().AsSingle();
        container.Bind<Modules::DI::DIManager>().AsSingle().CopyIntoAllChildren();
        // Bound as an instance: the object belongs to the fixture, and the container only passes
        // it on.
        container.Bind<Modules::UI::Windows::WindowsManager>().FromInstance(windows.Manager());
        container.Bind<Modules::States::StatesManager>().FromInstance(statesManager);
        container.Bind<Modules::UI::Elements::UIElementsManager>().FromInstance(*uiElementsManager);
        container.Bind<Modules::Configurations::Managers::ConfigurationsManager>().FromInstance(
            configurations);

        // The controller lives in a child container as it does in the game, so it is not resolved
        // from the root directly but reached through its manager.
        Platform::DI::Container& home = container.CreateChild("Home");
        Modules::DI::BindInterfacesByParentAndSelfTo<Mining::Controllers::MiningWindowController>(home)
            .AsSingle();
        home.Bind<HUD::Managers::MiningManager>().AsSingle();
        // The root gets the manager that lives in the child, not a second one, so code at the root
        // reaches the same window controller.
        container.Bind<HUD::Managers::MiningManager>().FromContainer(home).AsSingle().Eager();

        Platform::DI::Container& hud = container.CreateChild("HUD");
        Modules::DI::BindInterfacesByParentAndSelfTo<HUD::Controllers::HUDWindowController>(hud).AsSingle();
        hud.Bind<HUD::Managers::HUDManager>().AsSingle();
        container.Bind<HUD::Managers::HUDManager>().FromContainer(hud).AsSingle().Eager();

        // The last of the fixture's own bindings. Hooks run in binding order, so whatever a test
        // adds below is initialised and disposed after the alerts.
        container.BindInterfacesAndSelfTo<Alerts::Managers::AlertsManager>().AsSingle().Eager();
        // An empty std::function is false here; calling it would throw.
        if (bindAfterAlerts) {
            bindAfterAlerts(container);
        }
        // Eager objects and initialise hooks run in here, so a configuration the alerts reject
        // throws out of Start.
        container.Start();
        // The home screen is open while the player taps; one frame lays its panels out.
        WindowController().Open();
        Step();
    }
    // Chosen for a plain string and for a call without arguments, which uses the test alerts
    // above. The text is parsed before anything is bound, so a read error leaves no half-built
    // container.
    void Start(std::string_view alertsJson = kTestAlerts) { Start(AlertsAssets::Configuration(alertsJson)); }

    Alerts::Managers::AlertsManager& Manager() { return root->Resolve<Alerts::Managers::AlertsManager>(); }
    Modules::Signals::SignalsManager& Signals() { return root->Resolve<Modules::Signals::SignalsManager>(); }
    Platform::DI::SignalBus& Bus() { return root->Resolve<Platform::DI::SignalBus>(); }
    // Throws instead of returning null. Assertion macros of the test library need a void function,
    // and an exception ends the test with a message just as well.
    Mining::Controllers::MiningWindowController& WindowController() {
        Mining::Controllers::MiningWindowController* controller = nullptr;
        if (!root->Resolve<HUD::Managers::MiningManager>().TryGetController(controller)) {
            throw std::logic_error("no home window controller");
        }
        return *controller;
    }
    // The window is asked for anew each time and not stored, so the result always belongs to the
    // current container.
    Mining::Windows::MiningWindow& Window() {
        Mining::Windows::MiningWindow* window = WindowController().Window();
        if (window == nullptr) {
            throw std::logic_error("no home window");
        }
        return *window;
    }
    // The transform of the home window's currency (or resource) panel of `key`.
    Platform::Transform& CurrencyPanel(Modules::Common::Key key) {
        Platform::Transform* panel = nullptr;
        if (!Window().TryGetCurrencyPanelTransform(key, panel)) {
            throw std::logic_error("no currency panel");
        }
        return *panel;
    }
    // Resources have panels of their own, looked up separately from the currencies', so a resource
    // key belongs here and not in CurrencyPanel.
    Platform::Transform& ResourcePanel(Modules::Common::Key key) {
        Platform::Transform* panel = nullptr;
        if (!Window().TryGetResourcePanelTransform(key, panel)) {
            throw std::logic_error("no resource panel");
        }
        return *panel;
    }

    // What the tap's systems fire.
    void FireCurrency(std::shared_ptr<Items::Currency::Models::CurrencyModel> model, bool success) {
        CurrencySignal signal;
        signal.model = std::move(model);
        signal.success = success;
        Signals().Fire(signal);
    }
    void FireResource(std::shared_ptr<Items::Currency::Models::ResourceModel> model, bool success) {
        ResourceSignal signal;
        signal.model = std::move(model);
        signal.success = success;
        Signals().Fire(signal);
    }
    // Makes a model that no wallet knows, with an amount of 1. The key and the icon are free, so a
    // test can choose which panel and which picture an alert should use.
    static std::shared_ptr<Items::Currency::Models::CurrencyModel> Currency(Modules::Common::Key key,
                                                                            std::string icon) {
        return std::make_shared<Items::Currency::Models::CurrencyModel>(
            Items::Currency::Data::CurrencyData{key, 1.0f},
            Items::Currency::Configs::CurrencyConfig{"", std::move(icon)});
    }
    static std::shared_ptr<Items::Currency::Models::ResourceModel> Resource(Modules::Common::Key key,
                                                                            std::string icon) {
        return std::make_shared<Items::Currency::Models::ResourceModel>(
            Items::Currency::Data::ResourceData{key, {1.0f, 10.0f}},
            Items::Currency::Configs::CurrencyConfig{"", std::move(icon)});
    }

    // Every live element of class T in the scene, in creation order.
    template <class T>
    std::vector<T*> Live() {
        // Goes through the scene's own list from front to back, which is what gives the result its
        // order.
        std::vector<T*> found;
        for (std::size_t i = 0; i < scene().objectCount(); ++i) {
            const Platform::GameObject& object = scene().GetObjectAt(i);
            // An object marked for destruction can still be listed in the scene, so it is skipped;
            // otherwise an alert that has just ended would count as alive.
            if (T* element = object.GetComponent<T>(); element != nullptr && !object.IsDestroying()) {
                found.push_back(element);
            }
        }
        return found;
    }

    // Bindings a test adds after the alerts manager's.
    std::function<void(Platform::DI::Container&)> bindAfterAlerts;

    // Where the tests' taps land, in screen pixels.
    static constexpr Platform::Vec2 kTapPixel{270.0f, 300.0f};

    Platform::Tweening::TweenDriver tweens{engine};
    AlertsAssets assets;
    Support::Game::HomeWindows windows{scene()};
    // Starts without any states, since the alerts need the manager only as something to resolve.
    Modules::States::StatesManager statesManager{{}};
    Platform::UI::Canvas& overlayCanvas = MakeCanvas("Overlay", 100);
    // Needs the overlay canvas, so it has to be declared after it.
    Modules::UI::Elements::UIElementsContainer& overlay =
        scene()
            .CreateObject("Elements")
            .AddComponent<Modules::UI::Elements::UIElementsContainer>(overlayCanvas);
    Modules::Common::ScriptableLibrary library;
    // Built over a library that is still empty. Start fills the library later and the manager
    // finds the new entry, so it must refer to this very object, which therefore has to be
    // declared first.
    Modules::Configurations::Managers::ConfigurationsManager configurations{library};
    std::shared_ptr<const Modules::UI::Elements::ElementsSettings> elementsSettings;
    std::unique_ptr<Modules::UI::Elements::UIElementsManager> uiElementsManager;
    // Declared last, so that even without TearDown it would be destroyed before the members its
    // bindings refer to.
    std::unique_ptr<Platform::DI::Container> root;
};

}  // namespace AlertsTesting
