/*
 * Teaches the template loader to build the settings window and its switches from data. Each reader
 * adds its component to the object being built, then asks for its fields by name; Add wraps a
 * reader with the handling that both types share. Links between objects are only declared here,
 * and the setters run later, when the paths are resolved.
 */
#include "game/features/settings/windows/SettingsComponentTypes.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/features/settings/view/CustomToggle.h"
#include "game/features/settings/windows/SettingsWindow.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"

namespace Settings::Windows {
namespace {

using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;
using View::CustomToggle;

// Registers one reader under a tag. The tag and the reader are kept inside the stored function,
// because it runs after this call has returned.
template <class Read>
void Add(Platform::ComponentTypes& types, std::string tag, Read read) {
    // The tag is copied into the lambda, not moved: it is also the first argument, and the order
    // in which arguments are evaluated is not fixed.
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        // Must come after the reader, since a field becomes known by being asked for.
        fields.RejectUnknown();
    });
}

// A new control needs a link here as well as a setter and a handle in SettingsWindow.
void ReadSettingsWindow(ComponentFields& fields) {
    auto& window = fields.object().AddComponent<SettingsWindow>();
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](SettingsWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    fields.LinkComponent<CustomToggle>("soundsToggle", window, "CustomToggle",
                                       [](SettingsWindow& w, CustomToggle& t) { w.SetSoundsToggle(t); });
    fields.LinkComponent<CustomToggle>("musicToggle", window, "CustomToggle",
                                       [](SettingsWindow& w, CustomToggle& t) { w.SetMusicToggle(t); });
    fields.LinkComponent<CustomToggle>("vibrationsToggle", window, "CustomToggle",
                                       [](SettingsWindow& w, CustomToggle& t) { w.SetVibrationsToggle(t); });
    fields.LinkComponent<Platform::UI::Button>(
        "privacyPolicyButton", window, "Button",
        [](SettingsWindow& w, Platform::UI::Button& b) { w.SetPrivacyPolicyButton(b); });
    fields.LinkComponent<Platform::UI::Button>(
        "backButton", window, "Button",
        [](SettingsWindow& w, Platform::UI::Button& b) { w.SetBackButton(b); });
    fields.LinkComponent<Platform::UI::Dropdown>(
        "languagesDropdown", window, "Dropdown",
        [](SettingsWindow& w, Platform::UI::Dropdown& d) { w.SetLanguagesDropdown(d); });
}

void ReadCustomToggle(ComponentFields& fields) {
    auto& toggle = fields.object().AddComponent<CustomToggle>();
    // Without the field the switch keeps its default; with false, OnPointerClick returns before
    // flipping the value.
    if (auto interactable = fields.Bool("interactable")) {
        toggle.SetInteractable(*interactable);
    }
    fields.LinkObject("checkmark", toggle,
                      [](CustomToggle& t, GameObject& checkmark) { t.SetCheckmark(checkmark); });
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types) {
    Add(types, "SettingsWindow", ReadSettingsWindow);
    Add(types, "CustomToggle", ReadCustomToggle);
}

}  // namespace Settings::Windows
