#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/features/hud/windows/HUDToggle.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "game/features/hud/windows/HUDWindowTemplate.h"
#include "platform/ui/Toggle.h"
#include "support/UIFixture.h"

namespace HUDTesting {

using HUD::Windows::HUDToggle;
using HUD::Windows::HUDWindow;

inline constexpr std::array ALL_TOGGLES{HUDToggle::Roulette, HUDToggle::Store, HUDToggle::Mining,
                                        HUDToggle::Tasks, HUDToggle::Settings};

// An engine with a windows container whose settings list the HUD window template.
class HUDWindowsTest : public Support::UITest {
protected:
    Modules::UI::Windows::WindowsContainer& windowsContainer =
        scene().CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>();
    Modules::UI::Windows::WindowsSettings windowsSettings{
        std::vector<Platform::ObjectTemplate>{HUD::Windows::HUDWindowTemplate()}};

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
