/*
 * Assembles a running game from the editor's files in one constructor. Component types are
 * registered first, then the settings and the scene file are read and the objects put into the
 * engine's scene, and last three installers fill the root container through a SceneContext
 * component. The loaders, settings and installers live in one State object, which callbacks refer
 * to by address; it is freed only after the destructor has cleared the scene. A role that leads to
 * no usable object ends in an AssetLoadError.
 */
#include "game/core/scene/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/ModulesInstaller.h"
#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/common/settings/SettingsAssetTypes.h"
#include "framework/services/ads/AdsAssetTypes.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/services/audio/AudioAssetTypes.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudioSceneComponentTypes.h"
#include "framework/services/audio/AudiosSettings.h"
#include "framework/services/data/DataAssetTypes.h"
#include "framework/services/data/DataSettings.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteAssetTypes.h"
#include "framework/services/remote/RemoteSettings.h"
#include "framework/ui/SceneComponentTypes.h"
#include "framework/ui/elements/ElementsSettings.h"
#include "framework/ui/elements/UIElementsContainer.h"
#include "framework/ui/views/ViewComponentTypes.h"
#include "framework/ui/views/ViewSettings.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/CoreRemoteRecords.h"
#include "game/core/gameplay/components/ComponentTypes.h"
#include "game/core/scene/SceneFile.h"
#include "game/core/startup/GameInstaller.h"
#include "game/features/alerts/configs/AlertsAssetTypes.h"
#include "game/features/common/views/ViewElementTypes.h"
#include "game/features/dailyrewards/configs/DailyRewardsRemoteRecords.h"
#include "game/features/hud/windows/HUDComponentTypes.h"
#include "game/features/mining/windows/MiningComponentTypes.h"
#include "game/features/rate_us/windows/RateUsComponentTypes.h"
#include "game/features/roulette/configs/RouletteAssetTypes.h"
#include "game/features/roulette/windows/RouletteComponentTypes.h"
#include "game/features/settings/configs/SettingsAssetTypes.h"
#include "game/features/settings/windows/SettingsComponentTypes.h"
#include "game/features/store/configs/StoreRemoteRecords.h"
#include "game/features/store/windows/StoreComponentTypes.h"
#include "game/features/tasks/configs/TasksRemoteRecords.h"
#include "game/features/tasks/windows/TasksComponentTypes.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/audio/AudioComponentTypes.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputComponentTypes.h"
#include "platform/links/ExternalLinks.h"
#include "platform/render/RenderComponentTypes.h"
#include "platform/share/ShareSheet.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/UIComponentTypes.h"

namespace Game {

namespace {

// Builds the table of asset types that State hands to its settings loader. Remote records need a
// second table, which the core and the features fill first and which is then moved into the
// registration of the remote asset types; a record type added after that move would not reach
// them.
Platform::AssetTypes SettingsTypes() {
    Platform::AssetTypes types;
    Modules::Common::RegisterSettingsAssetTypes(types);
    Modules::Audio::RegisterAudioAssetTypes(types);
    Modules::Data::Settings::RegisterDataAssetTypes(types);
    Modules::Ads::RegisterAdsAssetTypes(types);
    Modules::Remote::Settings::RemoteRecordTypes records;
    RegisterCoreRemoteRecords(records);
    Roulette::Configs::RegisterRemoteRecords(records);
    Store::Configs::RegisterRemoteRecords(records);
    DailyRewards::Configs::RegisterRemoteRecords(records);
    Tasks::Configs::RegisterRemoteRecords(records);
    Modules::Remote::Settings::RegisterRemoteAssetTypes(types, std::move(records));
    RegisterCoreAssetTypes(types);
    Alerts::Configs::RegisterAlertsAssetTypes(types);
    Settings::Configs::RegisterSettingsAssetTypes(types);
    Roulette::Configs::RegisterAssetTypes(types);
    return types;
}

// The component `T` on the object the scene file names for `role`.
template <class T>
T& SceneComponent(Platform::Scene& scene, const SceneFile& file, const std::string& role) {
    // Role throws by itself when the file has no such role, so the check below covers the two
    // cases left: no object has that name, or the object lacks a T. Both give the same error.
    const std::string& name = file.Role(role);
    Platform::GameObject* object = scene.Find(name);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw Platform::AssetLoadError(
            SceneFile::PATH, "the " + role + " object \"" + name + "\" is missing or lacks its component");
    }
    return *component;
}

// Binds the run's link opener and share sheet in the root, for the game's
// classes to take by their interfaces. Neither has hooks, so the start-up and
// per-frame orders stay as the other installers make them.
class PlatformServicesInstaller : public Platform::DI::Installer {
public:
    explicit PlatformServicesInstaller(const GameSceneServices& services)
        : links_(services.links), shareSheet_(services.shareSheet) {}

    void InstallBindings(Platform::DI::Container& container) override {
        // A null service is skipped, since binding it would dereference the null pointer.
        if (links_) {
            container.Bind<Platform::ExternalLinks>().FromInstance(*links_);
        }
        if (shareSheet_) {
            container.Bind<Platform::ShareSheet>().FromInstance(*shareSheet_);
        }
    }

private:
    // These shared pointers keep the two services alive for as long as State keeps the installer.
    std::shared_ptr<Platform::ExternalLinks> links_;
    std::shared_ptr<Platform::ShareSheet> shareSheet_;
};

}  // namespace

// Keeps what the scene needs while it runs. Members are constructed in the order declared and
// destroyed in reverse, so a member's initialiser may lean only on those above it. The settings,
// library, installers and context start empty and are filled step by step by the GameScene
// constructor.
struct GameScene::State {
    explicit State(const GameSceneServices& services)
        : engine(services.engine),
          tweens(services.engine),
          settings(services.assetsFolder, SettingsTypes()),
          templates(services.assetsFolder, componentTypes) {}

    Platform::Engine& engine;
    // The scene's tweens, stepped by the engine; made first, so it outlives the scene objects.
    Platform::Tweening::TweenDriver tweens;
    Platform::AssetLoader settings;
    // Must stay above templates, whose initialiser is handed this table; the other way round it
    // would be given an object not yet constructed. The table is still empty then and is filled
    // later.
    Platform::ComponentTypes componentTypes;
    Platform::TemplateLoader templates;
    Modules::UI::Windows::WindowsSettings windowsSettings;
    Modules::UI::Elements::ElementsSettings elementsSettings;
    Modules::UI::Views::ViewSettings viewSettings;
    // Held here because the framework's settings are given the library by dereferencing this
    // pointer.
    std::shared_ptr<const Modules::Common::ScriptableLibrary> library;
    std::unique_ptr<Modules::DI::ModulesInstaller> modulesInstaller;
    std::unique_ptr<PlatformServicesInstaller> platformInstaller;
    std::unique_ptr<GameInstaller> gameInstaller;
    // Not owned: the component belongs to its scene object, so the pointer is good only until the
    // scene is cleared.
    Platform::DI::SceneContext* context = nullptr;
};

// Runs in a fixed order, as each stage uses the one before: component types, then templates and
// settings, then scene objects, then the containers found among those objects, then the
// installation.
GameScene::GameScene(const GameSceneServices& services) : state_(std::make_unique<State>(services)) {
    State& state = *state_;
    Platform::Scene& scene = services.engine.scene();

    Platform::UI::RegisterUIComponentTypes(state.componentTypes);
    Platform::RegisterRenderComponentTypes(state.componentTypes);
    Platform::RegisterInputComponentTypes(state.componentTypes);
    Platform::RegisterAudioComponentTypes(state.componentTypes, services.audio, services.assetsFolder);
    Modules::UI::RegisterSceneComponentTypes(state.componentTypes);
    // The callback loads a template when it is called, not now. At this point the table is still
    // being filled, and a template loaded too early could name a component type that is not
    // registered yet.
    Modules::UI::Views::RegisterViewComponentTypes(
        state.componentTypes, [&state](std::string_view path) { return state.templates.Load(path); });
    Modules::Audio::RegisterAudioSceneComponentTypes(state.componentTypes);
    Common::Views::RegisterViewElementTypes(state.componentTypes);
    Mining::Windows::RegisterComponentTypes(state.componentTypes);
    HUD::Windows::RegisterComponentTypes(state.componentTypes);
    Settings::Windows::RegisterComponentTypes(state.componentTypes);
    RateUs::Windows::RegisterComponentTypes(state.componentTypes);
    Roulette::Windows::RegisterComponentTypes(
        state.componentTypes, [&state](std::string_view path) { return state.templates.Load(path); });
    Store::Windows::RegisterComponentTypes(
        state.componentTypes, [&state](std::string_view path) { return state.templates.Load(path); });
    Tasks::Windows::RegisterComponentTypes(
        state.componentTypes, [&state](std::string_view path) { return state.templates.Load(path); });
    // Gameplay is given callbacks instead of the table and the loader: the first adds a reader
    // under a tag, the second, inside the context, loads a template by its path.
    Gameplay::RegisterComponentTypes(
        [&state](std::string tag, Gameplay::AddComponentFromData add) {
            state.componentTypes.Register(std::move(tag), std::move(add));
        },
        Gameplay::ComponentReadContext{
            [&state](std::string_view path) { return state.templates.Load(path); }});

    // The first direct template loads of this constructor, placed after the last registration
    // above. The second argument names the member that holds the list, so "windows" is looked for
    // in the windows settings file.
    state.windowsSettings = Modules::UI::Windows::WindowsSettings(
        state.templates.LoadList("settings/WindowsSettings.json", "windows"));
    state.elementsSettings = Modules::UI::Elements::ElementsSettings(
        state.templates.LoadList("settings/ElementsSettings.json", "elements"));
    state.viewSettings =
        Modules::UI::Views::ViewSettings(state.templates.LoadList("settings/ViewSettings.json", "views"));
    state.library =
        state.settings.Load<Modules::Common::ScriptableLibrary>("settings/ScriptableLibrary.json");

    const SceneFile file = SceneFile::Read(services.assetsFolder);
    // The objects enter the scene in file order. The lookups by role below search the scene by
    // name, so they can succeed only after this loop.
    for (const auto& object : file.Objects()) {
        scene.Instantiate(state.templates.Build(object, SceneFile::PATH));
    }

    // Looked up without SceneComponent because the object itself is wanted, not one of its
    // components; the missing case therefore needs its own check.
    Platform::GameObject* gameContainer = scene.Find(file.Role("gameContainer"));
    if (gameContainer == nullptr) {
        throw Platform::AssetLoadError(
            SceneFile::PATH, "the gameContainer object \"" + file.Role("gameContainer") + "\" is missing");
    }
    // The initialisers are evaluated from top to bottom, so the first missing container or
    // unreadable file stops the list with its exception. With both windowsContainer and
    // audioContainer absent, for example, only the first is reported. The objects passed from
    // State and the scene must exist by now, which is why this follows the loading and the
    // building.
    state.modulesInstaller = std::make_unique<Modules::DI::ModulesInstaller>(Modules::DI::ModulesSettings{
        .windowsSettings = state.windowsSettings,
        .windowsContainer =
            SceneComponent<Modules::UI::Windows::WindowsContainer>(scene, file, "windowsContainer"),
        .elementsSettings = state.elementsSettings,
        .elementsContainer =
            SceneComponent<Modules::UI::Elements::UIElementsContainer>(scene, file, "elementsContainer"),
        .viewSettings = state.viewSettings,
        .gameContainer = *gameContainer,
        .configurationsSettings = *state.library,
        .audioContainer = SceneComponent<Modules::Audio::AudioContainer>(scene, file, "audioContainer"),
        .audioSettings = state.settings.Load<Modules::Audio::AudiosSettings>("settings/AudiosSettings.json"),
        .adsSettings = state.settings.Load<Modules::Ads::AdsSettings>("settings/AdsSettings.json"),
        .adNetwork = services.adNetwork,
        .mainThreadQueue = services.engine.queue(),
        .jsonLibrary = state.settings.Load<Modules::Remote::Settings::JsonLibrary>("remote/JsonLibrary.json"),
        .remoteSettings =
            state.settings.Load<Modules::Remote::Settings::RemoteSettings>("settings/RemoteSettings.json"),
        .dataSettings =
            state.settings.Load<Modules::Data::Settings::DataSettings>("settings/DataSettings.json"),
        .preferences = services.preferences,
    });
    // The installers are stored in State instead of being locals, so they outlast this constructor
    // along with what they hold.
    state.platformInstaller = std::make_unique<PlatformServicesInstaller>(services);
    state.gameInstaller = std::make_unique<GameInstaller>(*gameContainer);

    // Made last, so that the other objects' destruction hooks (the game manager
    // taking the per-frame objects out of the loop) run before the dispose hooks.
    state.context = &scene.CreateObject("SceneContext").AddComponent<Platform::DI::SceneContext>();
    // The game comes last, so its bindings in the root follow those of the platform services and
    // the framework. Eager objects are created during this call, so everything they take must be
    // ready before it.
    state.context->Install({*state.platformInstaller, *state.modulesInstaller, *state.gameInstaller});
}

// Clears the scene while state_ is still whole: members are destroyed only after this body ends,
// so the teardown hooks still find the tweens, the settings and the installers alive.
GameScene::~GameScene() {
    state_->engine.scene().Clear();
}

// The context is set by the time construction succeeds, so it needs no null check here. The
// reference must not be kept beyond the GameScene.
Platform::DI::Container& GameScene::container() {
    return state_->context->container();
}

}  // namespace Game
