/*
 * Builds a HUDWindow component from its JSON template entry. The registered reader adds the
 * component, then ties each path field to one of the window's setters. Those setters run later
 * than the reader itself, once the whole template stands and the paths can be followed.
 */
#include "game/features/hud/windows/HUDComponentTypes.h"

#include <array>
#include <string>
#include <string_view>

#include "game/features/hud/windows/HUDToggle.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"

namespace HUD::Windows {
namespace {

constexpr std::string_view TAG = "HUDWindow";

struct ToggleField {
    std::string_view name;
    HUDToggle toggle;
};

// The names are the keys a template entry uses, so changing one here breaks the templates that
// carry it.
constexpr std::array<ToggleField, 5> TOGGLE_FIELDS{{
    {"rouletteButton", HUDToggle::Roulette},
    {"storeButton", HUDToggle::Store},
    {"miningButton", HUDToggle::Mining},
    {"tasksButton", HUDToggle::Tasks},
    {"settingsButton", HUDToggle::Settings},
}};

void ReadHUDWindow(Platform::GameObject& object, const Platform::Serialization::Json& data) {
    Platform::ComponentFields fields(object, data, TAG);
    auto& window = object.AddComponent<HUDWindow>();
    fields.LinkComponent<Platform::UI::Canvas>("canvas", window, "Canvas",
                                               [](HUDWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    // The lambda keeps its own copy of the toggle, as it runs after this loop has ended: for
    // "storeButton" it holds Store and later calls SetToggle(Store, t).
    for (const ToggleField& field : TOGGLE_FIELDS) {
        fields.LinkComponent<Platform::UI::Toggle>(
            field.name, window, "Toggle",
            [which = field.toggle](HUDWindow& w, Platform::UI::Toggle& t) { w.SetToggle(which, t); });
    }
    fields.LinkComponent<Platform::UI::Button>(
        "homeButton", window, "Button", [](HUDWindow& w, Platform::UI::Button& b) { w.SetHomeButton(b); });
    fields.LinkComponent<Platform::UI::RichText>(
        "headerText", window, "RichText",
        [](HUDWindow& w, Platform::UI::RichText& l) { w.SetHeaderLabel(l); });
    fields.LinkObject("headerObject", window,
                      [](HUDWindow& w, Platform::GameObject& header) { w.SetHeaderObject(header); });
    // Stays last: the fields linked above are the ones an entry may have.
    fields.RejectUnknown();
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types) {
    types.Register(std::string(TAG), ReadHUDWindow);
}

}  // namespace HUD::Windows
