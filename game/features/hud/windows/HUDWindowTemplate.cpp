/*
 * Describes the HUD window in code as a tree of named nodes, each with functions that add its
 * components and a list of child nodes. The functions run when the objects are built, parents
 * before children, not while the tree is put together. The root adds the HUDWindow, and the parts
 * below climb to it and hand themselves to its setters. Toggles find their group, and checkmarks
 * their toggle, by the same climb.
 */
#include "game/features/hud/windows/HUDWindowTemplate.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/features/hud/windows/HUDWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace HUD::Windows {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::ObjectTemplate;
using Platform::Vec2;
using namespace Platform::UI;

// The sizes below are in units of this resolution, not in screen pixels.
constexpr Vec2 REFERENCE_RESOLUTION{540.0f, 960.0f};
constexpr int SORTING_ORDER = 10;  // over the screens' windows
constexpr float HEADER_HEIGHT = 96.0f;
constexpr float BAR_HEIGHT = 120.0f;
constexpr float TOGGLE_GAP = 8.0f;
constexpr float HOME_BUTTON_SIZE = 88.0f;

constexpr Color PANEL{0.11f, 0.13f, 0.20f, 0.92f};
constexpr Color TOGGLE_OFF{0.22f, 0.26f, 0.38f, 1.0f};
constexpr Color TOGGLE_ON{0.96f, 0.72f, 0.20f, 1.0f};
constexpr Color LABEL{1.0f, 1.0f, 1.0f, 1.0f};

// Mining is the entry that reads "Home" on the bar; the separate HomeButton object reads
// "Airdrop".
struct ToggleEntry {
    HUDToggle toggle;
    const char* name;
    const char* label;
};

// Left to right along the bar.
constexpr std::array<ToggleEntry, 5> BAR{{
    {HUDToggle::Roulette, "RouletteButton", "Roulette"},
    {HUDToggle::Store, "StoreButton", "Store"},
    {HUDToggle::Mining, "MiningButton", "Home"},
    {HUDToggle::Tasks, "TasksButton", "Tasks"},
    {HUDToggle::Settings, "SettingsButton", "Settings"},
}};

// The first T on an ancestor of `object`: a child of the template wires itself
// into the components above it, which exist by the time it is built.
template <class T>
T& Enclosing(const GameObject& object) {
    // Starts at the parent, so the object's own components are not considered, and the nearest
    // match wins: a checkmark finds the Toggle it lies in, while HeaderText passes Header and
    // reaches the HUDWindow at the root.
    for (const Platform::Transform* current = object.transform().parent(); current != nullptr;
         current = current->parent()) {
        if (T* found = current->gameObject().GetComponent<T>()) {
            return *found;
        }
    }
    // Reached when the climb runs past the root, for instance if a part is moved out from under
    // the component it needs.
    throw std::logic_error("the HUD window template lost the object its parts wire into");
}

ObjectTemplate Node(std::string name, std::vector<std::function<void(GameObject&)>> components,
                    std::vector<ObjectTemplate> children = {}) {
    ObjectTemplate made;
    made.name = std::move(name);
    made.components = std::move(components);
    made.children = std::move(children);
    return made;
}

// Where the two anchors differ along an axis, sizeDelta is added to the span between them: 0 fills
// it and a negative value shrinks it. Where they are equal, sizeDelta is the size itself.
RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                     Vec2 anchoredPosition) {
    auto& rect = RectTransform::Ensure(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

// A label filling its parent's rectangle; it takes no pointer.
ObjectTemplate Label(std::string name, std::string text, float fontSize,
                     std::function<void(RichText&)> wire = {}) {
    // The text and the wiring function are moved into the lambda because it runs after Label has
    // returned.
    return Node(std::move(name),
                {[text = std::move(text), fontSize, wire = std::move(wire)](GameObject& object) {
                    Place(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    auto& label = object.AddComponent<RichText>();
                    label.SetText(text);
                    label.SetFontSize(fontSize);
                    label.SetAlignment(TextAlignment::Center);
                    label.SetColor(LABEL);
                    label.SetRaycastTarget(false);
                    // An empty std::function throws when called, and labels such as those on the
                    // bar pass none.
                    if (wire) {
                        wire(label);
                    }
                }});
}

ObjectTemplate Header() {
    return Node("Header", {[](GameObject& object) {
                    // Full width, hanging from the top edge: on a canvas 960 high it covers 864 to
                    // 960.
                    Place(object, {0, 1}, {1, 1}, {0.5f, 1}, {0, HEADER_HEIGHT}, {0, 0});
                    object.AddComponent<Image>().SetColor(PANEL);
                    Enclosing<HUDWindow>(object).SetHeaderObject(object);
                }},
                {Label("HeaderText", "Home", 40.0f, [](RichText& label) {
                    Enclosing<HUDWindow>(label.gameObject()).SetHeaderLabel(label);
                })});
}

ObjectTemplate BarToggle(std::size_t index) {
    const ToggleEntry entry = BAR[index];
    // Each toggle takes an equal share of the bar's width. Index 2 of 5 runs from 0.4 to 0.6,
    // which on a bar 540 wide is 216 to 324.
    const float from = static_cast<float>(index) / static_cast<float>(BAR.size());
    const float to = static_cast<float>(index + 1) / static_cast<float>(BAR.size());
    auto checkmark = Node("Checkmark", {[](GameObject& object) {
                              Place(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                              auto& image = object.AddComponent<Image>();
                              image.SetColor(TOGGLE_ON);
                              // The checkmark covers the whole toggle, so it lets the pointer
                              // through to the toggle's own image.
                              image.SetRaycastTarget(false);
                              Enclosing<Toggle>(object).SetCheckmark(&image);
                          }});
    return Node(entry.name, {[entry, from, to](GameObject& object) {
                    // The negative size trims half a gap from each side: a share 108 wide leaves a
                    // toggle of 100, with 8 between neighbours and 4 at the bar's ends.
                    Place(object, {from, 0}, {to, 1}, {0.5f, 0.5f}, {-TOGGLE_GAP, -TOGGLE_GAP}, {0, 0});
                    object.AddComponent<Image>().SetColor(TOGGLE_OFF);
                    auto& toggle = object.AddComponent<Toggle>();
                    // Each toggle joins the group with its state already settled, Mining on and
                    // the others off, and without raising a change.
                    toggle.SetIsOnWithoutNotify(entry.toggle == HUDToggle::Mining);
                    toggle.SetGroup(&Enclosing<ToggleGroup>(object));
                    Enclosing<HUDWindow>(object).SetToggle(entry.toggle, toggle);
                }},
                {std::move(checkmark), Label("Label", entry.label, 22.0f)});
}

ObjectTemplate NavigationBar() {
    std::vector<ObjectTemplate> toggles;
    for (std::size_t index = 0; index < BAR.size(); ++index) {
        toggles.push_back(BarToggle(index));
    }
    return Node("NavigationBar", {[](GameObject& object) {
                    Place(object, {0, 0}, {1, 0}, {0.5f, 0}, {0, BAR_HEIGHT}, {0, 0});
                    object.AddComponent<Image>().SetColor(PANEL);
                    // A tap on the toggle that is on can't turn it off, so the bar keeps a
                    // selection. This is also why HUDWindow's ShowToggleOn turns the new toggle on
                    // before the others go off.
                    object.AddComponent<ToggleGroup>().SetAllowSwitchOff(false);
                }},
                std::move(toggles));
}

ObjectTemplate HomeButton() {
    return Node("HomeButton", {[](GameObject& object) {
                    // Anchored and pivoted at the bottom right corner, then moved in by one gap
                    // and up past the bar: on a canvas 540 wide it covers 444 to 532 across and
                    // 128 to 216 up.
                    Place(object, {1, 0}, {1, 0}, {1, 0}, {HOME_BUTTON_SIZE, HOME_BUTTON_SIZE},
                          {-TOGGLE_GAP, BAR_HEIGHT + TOGGLE_GAP});
                    object.AddComponent<Image>().SetColor(TOGGLE_OFF);
                    Enclosing<HUDWindow>(object).SetHomeButton(object.AddComponent<Button>());
                }},
                {Label("Label", "Airdrop", 18.0f)});
}

}  // namespace

Platform::ObjectTemplate HUDWindowTemplate() {
    return Node("HUDWindow", {[](GameObject& object) {
                    auto& canvas = object.AddComponent<Canvas>();
                    canvas.SetScaleWithScreenSize(REFERENCE_RESOLUTION, 0.0f);
                    canvas.SetSortingOrder(SORTING_ORDER);
                    // Has to be added by the root's own function: the header, toggles and home
                    // button look for it as they are built and throw if it is not above them.
                    object.AddComponent<HUDWindow>().SetCanvas(canvas);
                }},
                {Header(), NavigationBar(), HomeButton()});
}

}  // namespace HUD::Windows
