/*
 * Builds the home window's components from template data. A template's type tag selects a reader,
 * which adds the component to the object, sets its plain values at once and asks for links to
 * other components by member name. Each link hands the found component to a setter through OnLive,
 * so readers never touch a linked component directly and setters should not rely on being called
 * in a given order.
 */
#include "game/features/home/windows/MiningComponentTypes.h"

#include <vector>

#include "game/features/home/view/CurrencyPanel.h"
#include "game/features/home/view/ResourcePanel.h"
#include "game/features/home/windows/MiningWindow.h"
#include "platform/assets/TemplateFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace Mining::Windows {
namespace {

namespace Fields = Platform::TemplateFields;
using Platform::TemplateFields::ComponentData;
using Platform::GameObject;

// Runs `set` on the component while it is still there.
template <class T, class Set>
auto OnLive(T& component, Set set) {
    // The callback owns a handle and a copy of `set`, so it stays valid after the reader has
    // returned; if the component was destroyed by then, the link is dropped. The generic parameter
    // lets one wrapper serve both a single component and a vector of them.
    return [handle = component.template GetHandle<T>(), set](auto&& linked) {
        if (T* target = handle.Get()) {
            set(*target, linked);
        }
    };
}

void ReadMiningWindow(GameObject& object, const ComponentData& data) {
    // Added before the links are requested, since each callback takes its handle from this
    // component.
    auto& window = object.AddComponent<MiningWindow>();
    Fields::LinkComponent<Platform::UI::Canvas>(
        object, data, "canvas", OnLive(window, [](MiningWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); }));
    Fields::LinkComponent<Platform::UI::Slider>(
        object, data, "levelProgressBar",
        OnLive(window, [](MiningWindow& w, Platform::UI::Slider& s) { w.SetLevelProgressBar(s); }));
    Fields::LinkComponent<Platform::UI::RichText>(
        object, data, "levelText",
        OnLive(window, [](MiningWindow& w, Platform::UI::RichText& l) { w.SetLevelTextLabel(l); }));
    // List members arrive as one vector in a single call, so the window receives its panels
    // together and not one by one.
    Fields::LinkComponents<View::CurrencyPanel>(
        object, data, "currencyPanels",
        OnLive(window, [](MiningWindow& w, std::vector<View::CurrencyPanel*>& p) { w.SetCurrencyPanels(p); }));
    Fields::LinkComponents<View::ResourcePanel>(
        object, data, "resourcePanels",
        OnLive(window, [](MiningWindow& w, std::vector<View::ResourcePanel*>& p) { w.SetResourcePanels(p); }));
    Fields::LinkComponent<Platform::UI::TextField>(
        object, data, "nicknameFieldSubmit",
        OnLive(window, [](MiningWindow& w, Platform::UI::TextField& f) { w.BindNicknameField(f); }));
}

void ReadCurrencyPanel(GameObject& object, const ComponentData& data) {
    auto& panel = object.AddComponent<View::CurrencyPanel>();
    // Reading starts from the panel's own key, so whatever the read leaves untouched keeps the
    // value the panel was made with. The key is then written back through SetKey, as the panel is
    // not read into directly.
    Modules::Common::Key key = panel.Key();
    Platform::Serialization::ReadMember(data, "Key", key);
    panel.SetKey(key);
    Fields::LinkComponent<Platform::UI::RichText>(
        object, data, "currencyText",
        OnLive(panel, [](View::CurrencyPanel& p, Platform::UI::RichText& l) { p.SetCurrencyTextLabel(l); }));
}

void ReadResourcePanel(GameObject& object, const ComponentData& data) {
    auto& panel = object.AddComponent<View::ResourcePanel>();
    Modules::Common::Key key = panel.Key();
    Platform::Serialization::ReadMember(data, "Key", key);
    panel.SetKey(key);
    Fields::LinkComponent<Platform::UI::RichText>(
        object, data, "resourceText",
        OnLive(panel, [](View::ResourcePanel& p, Platform::UI::RichText& l) { p.SetResourceTextLabel(l); }));
    // Text and image are linked by separate callbacks, so neither setter may assume that the other
    // has run.
    Fields::LinkComponent<Platform::UI::Image>(
        object, data, "fillImage",
        OnLive(panel, [](View::ResourcePanel& p, Platform::UI::Image& i) { p.SetFillImageComponent(i); }));
}

}  // namespace

// The strings are the tags that templates use, so a renamed C++ class must keep its string here or
// the templates have to change with it.
void RegisterComponentTypes(Platform::ComponentTypes& types) {
    types.Register("MiningWindow", ReadMiningWindow);
    types.Register("CurrencyPanel", ReadCurrencyPanel);
    types.Register("ResourcePanel", ReadResourcePanel);
}

}  // namespace Mining::Windows
