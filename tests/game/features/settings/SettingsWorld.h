/*
 * Assembles the settings feature for tests from the real managers and controllers, with recording
 * or in-memory ends for audio, links and storage. Building a SettingsWorld creates the scene
 * objects and the configuration; Start then makes the controllers, runs their hooks in order and
 * opens the home state, and OpenSettings puts the settings on top. Many members are built from
 * earlier ones, so their declaration order is part of the design. Tests reach in through the
 * public members and read results back through Stored, HasStored and the audio sources.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/audio/AudiosSettings.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/data/DataSettings.h"
#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateAttribute.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/features/settings/configs/SettingsConfigurationSO.h"
#include "game/features/settings/controllers/SettingsConfigController.h"
#include "game/features/settings/controllers/SettingsDataController.h"
#include "game/features/settings/controllers/SettingsEventsController.h"
#include "game/features/settings/controllers/SettingsStateController.h"
#include "game/features/settings/controllers/SettingsWindowController.h"
#include "game/features/settings/windows/SettingsComponentTypes.h"
#include "game/features/settings/windows/SettingsWindow.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Scene.h"
#include "platform/links/RecordingLinks.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"

namespace SettingsTesting {

// The settings window's template as the program loads it.
class SettingsTemplates {
public:
    static constexpr std::string_view SETTINGS_WINDOW_PATH = "windows/SettingsWindow.json";

    // The loader has already been constructed over `types` when this body runs, so the types
    // registered here must be in place before the first Load or Build, not before the loader
    // itself.
    SettingsTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        Settings::Windows::RegisterComponentTypes(types);
    }

    Platform::ObjectTemplate SettingsWindow() { return *loader.Load(SETTINGS_WINDOW_PATH); }
    // Builds a template from text inside the test, using the same registered component types as
    // the shipped one.
    Platform::ObjectTemplate Read(const char* json) {
        return loader.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// The screen the settings go back to.
class HomeState final : public Modules::States::IStatable,
                        public Modules::States::StateAttribute<"HomeState"> {
public:
    // Returns the arguments of the latest opening, and null before the first.
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments; }
    void Open(std::shared_ptr<Modules::States::StateArguments> opened) override {
        arguments = std::move(opened);
        // Counts every opening and is not reset by Close, so a test can tell a return to this
        // screen from never having left it.
        ++opens;
        isOpen = true;
    }
    void Close() override { isOpen = false; }

    std::shared_ptr<Modules::States::StateArguments> arguments;
    int opens = 0;
    bool isOpen = false;
};

// The settings feature over the shipped window template, a recording audio
// output, an in-memory store and the recording link opener (which checks links as the real one does); the
// controllers are made as the container makes them, but nothing is initialised yet.
class SettingsWorld {
public:
    // Members are initialised in the order they are declared, not in the order written here. That
    // is why the templates come before windowsSettings and the backend before audioContainer,
    // whose initialisers use them.
    SettingsWorld(Platform::Scene& scene, Platform::Preferences& store,
                  std::string privacyUrl = "https://zindara.example.com/privacy")
        : windowsContainer(
              scene.CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>()),
          windowsSettings(std::vector<Platform::ObjectTemplate>{templates.SettingsWindow()}),
          windowsManager(windowsContainer, windowsSettings),
          audioContainer(MakeAudio(scene)),
          audioManager(audioContainer, std::make_shared<Modules::Audio::AudiosSettings>()),
          preferences(store) {
        auto config = std::make_shared<Settings::Configs::SettingsConfigurationSO>();
        config->SetPrivacyPolicyUrl(std::move(privacyUrl));
        // The configurations manager is already built over this library, so an entry added or
        // cleared up to Start still takes effect.
        library.variants.push_back(config);
    }

    // The controllers, made in the settings container's order (data, events ...
    // the events controller's collaborators first here, as the container would).
    void Make() {
        // Both states are passed as addresses of members, so the world must not be copied or moved
        // afterwards.
        states = std::make_unique<Modules::States::StatesManager>(
            std::vector<Modules::States::IStatable*>{&home, &state});
        windowController = std::make_unique<Settings::Controllers::SettingsWindowController>(windowsManager);
        configController = std::make_unique<Settings::Controllers::SettingsConfigController>(configurations);
        // Comes last because it is given the window controller, the configuration controller and
        // the states manager by dereferencing the pointers set above. Running Make again would
        // destroy those objects while the old events controller still exists.
        events = std::make_unique<Settings::Controllers::SettingsEventsController>(
            state, *windowController, data, *configController, audioManager, *states, links);
    }

    // The container's initialise hooks, then the run-once step, then the home
    // screen as the game opens it.
    void Start() {
        Make();
        // The data controller goes first, so the saved record is ready when the events controller
        // applies it to the audio and the switches.
        data.Initialize();
        events->Initialize();
        events->Execute();
        // Home is opened last and becomes the bottom of stack 0, the screen that back returns to.
        states->Open(
            Modules::States::StateArguments("HomeState", Modules::States::StateOptions::AddToStack, 0));
    }

    void OpenSettings() {
        // Closes the home state but keeps it on the stack, so closing the settings opens it a
        // second time.
        states->Open(Modules::States::StateArguments(
            "SettingsStateController", Modules::States::StateOptions::ClosePreviousAndAddToStack, 0));
    }

    // Needs Start or Make to have run, since the window controller is null until then. The two
    // audio accessors below work as soon as the world is built.
    Settings::Windows::SettingsWindow& Window() { return *windowController->Window(); }
    Platform::AudioSource& Melody() { return *audioContainer.MelodySource(); }
    Platform::AudioSource& Sounds() { return *audioContainer.AudioSource(); }

    // The stored record, read back as the next start reads it.
    Settings::Data::SettingsData Stored() {
        // A new controller over the same data manager has to load the record, so the result shows
        // what was saved and not what the running `data` controller holds in memory. It does not
        // tell whether a record exists; HasStored does.
        Settings::Controllers::SettingsDataController next(dataManager);
        next.Load();
        return next.Data();
    }
    // The key must match the one the feature saves under, or checks that nothing was saved would
    // pass for the wrong reason.
    bool HasStored() const { return preferences.HasKey("settings_data_save_key"); }

    SettingsTemplates templates;
    Modules::UI::Windows::WindowsContainer& windowsContainer;
    Modules::UI::Windows::WindowsSettings windowsSettings;
    Modules::UI::Windows::WindowsManager windowsManager;
    std::shared_ptr<Platform::RecordingAudioBackend> backend =
        std::make_shared<Platform::RecordingAudioBackend>();
    Modules::Audio::AudioContainer& audioContainer;
    Modules::Audio::AudioManager audioManager;
    // Only a reference: the store belongs to the caller and must outlive the world.
    Platform::Preferences& preferences;
    Modules::Data::Managers::DataManager dataManager{
        std::make_shared<Modules::Data::Settings::DataSettings>(Modules::Data::Settings::JsonType::General,
                                                                false, false),
        preferences};
    Modules::Common::ScriptableLibrary library;
    Modules::Configurations::Managers::ConfigurationsManager configurations{library};
    Platform::RecordingLinks links;
    HomeState home;
    Settings::Controllers::SettingsStateController state;
    Settings::Controllers::SettingsDataController data{dataManager};
    // These pointers come after everything their objects are built from. Destruction runs in
    // reverse, so the events controller goes first and its collaborators after it.
    std::unique_ptr<Modules::States::StatesManager> states;
    std::unique_ptr<Settings::Controllers::SettingsWindowController> windowController;
    std::unique_ptr<Settings::Controllers::SettingsConfigController> configController;
    std::unique_ptr<Settings::Controllers::SettingsEventsController> events;

private:
    // Called while the constructor is still initialising members, so it may use only those
    // declared before audioContainer, which here is the backend.
    Modules::Audio::AudioContainer& MakeAudio(Platform::Scene& scene) {
        auto& audio = scene.CreateObject("Audio");
        auto& sounds = scene.CreateObject("Sounds").AddComponent<Platform::AudioSource>(backend);
        auto& melody = scene.CreateObject("Melody").AddComponent<Platform::AudioSource>(backend);
        // Both handles have the same type, so swapping them would still compile; the sound source
        // has to come first and the melody second.
        return audio.AddComponent<Modules::Audio::AudioContainer>(sounds.GetHandle<Platform::AudioSource>(),
                                                                  melody.GetHandle<Platform::AudioSource>());
    }
};

}  // namespace SettingsTesting
