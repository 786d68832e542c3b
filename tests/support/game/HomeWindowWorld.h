#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/features/mining/windows/MiningComponentTypes.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/Json.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"

namespace Support::Game {

// The home window's template as the program loads it: the file under assets/
// read with the UI's and the home window's component types.
class HomeTemplates {
public:
    static constexpr std::string_view MINING_WINDOW_PATH = "windows/MiningWindow.json";

    HomeTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        Mining::Windows::RegisterComponentTypes(types);
    }

    // The home window of the game's assets.
    Platform::ObjectTemplate MiningWindow() { return *loader.Load(MINING_WINDOW_PATH); }
    // A template written in a test.
    Platform::ObjectTemplate Read(const char* json) {
        return loader.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// A windows container in `scene` and a windows manager over the templates a test
// gives (by default the home window of the game's assets).
class HomeWindows {
public:
    explicit HomeWindows(Platform::Scene& scene)
        : container(scene.CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>()) {}

    Modules::UI::Windows::WindowsManager& Manager(std::vector<Platform::ObjectTemplate> windows) {
        manager.reset();
        settings = std::make_unique<Modules::UI::Windows::WindowsSettings>(std::move(windows));
        manager = std::make_unique<Modules::UI::Windows::WindowsManager>(container, *settings);
        return *manager;
    }
    Modules::UI::Windows::WindowsManager& Manager() { return Manager({templates.MiningWindow()}); }

    HomeTemplates templates;
    Modules::UI::Windows::WindowsContainer& container;
    std::unique_ptr<Modules::UI::Windows::WindowsSettings> settings;
    std::unique_ptr<Modules::UI::Windows::WindowsManager> manager;
};

}  // namespace Support::Game
