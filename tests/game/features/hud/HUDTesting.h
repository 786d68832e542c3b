#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/features/hud/windows/HUDComponentTypes.h"
#include "game/features/hud/windows/HUDToggle.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"

namespace HUDTesting {

using HUD::Windows::HUDToggle;
using HUD::Windows::HUDWindow;

inline constexpr std::array ALL_TOGGLES{HUDToggle::Roulette, HUDToggle::Store, HUDToggle::Mining,
                                        HUDToggle::Tasks, HUDToggle::Settings};

// The HUD window's template as the program loads it: the file under assets/
// read with the UI's and the HUD window's component types.
class HUDTemplates {
public:
    static constexpr std::string_view HUD_WINDOW_PATH = "windows/HUDWindow.json";

    HUDTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        HUD::Windows::RegisterComponentTypes(types);
    }

    // The HUD window of the game's assets.
    Platform::ObjectTemplate HUDWindow() { return *loader.Load(HUD_WINDOW_PATH); }
    // A template written in a test.
    Platform::ObjectTemplate Read(const char* json) {
        return loader.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// An engine with a windows container whose settings list the HUD window of the
// game's assets.
class HUDWindowsTest : public Support::UITest {
protected:
    HUDTemplates templates;
    Modules::UI::Windows::WindowsContainer& windowsContainer =
        scene().CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>();
    Modules::UI::Windows::WindowsSettings windowsSettings{
        std::vector<Platform::ObjectTemplate>{templates.HUDWindow()}};

    // The toggles that are on, in bar order.
    static std::vector<HUDToggle> TogglesOn(const HUDWindow& window) {
        std::vector<HUDToggle> on;
        for (const HUDToggle toggle : ALL_TOGGLES) {
            if (window.ToggleOf(toggle)->isOn()) {
                on.push_back(toggle);
            }
        }
        return on;
    }
};

}  // namespace HUDTesting
