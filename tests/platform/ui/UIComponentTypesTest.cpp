/*
 * Builds UI objects from JSON templates and checks that good data gives the widgets their values
 * and links, and that bad data fails with an error naming the component, the object and the field.
 * Each fixture registers the UI component types, then a test writes its JSON to a temporary
 * directory, loads it through a template loader and instantiates it in the fixture's scene. Links
 * between widgets are paths relative to the object that holds the component, so ".." is its parent
 * and "Fill Area/Fill" a grandchild.
 */
#include "platform/ui/UIComponentTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/ComponentDataError.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/ObjectPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/TempDirectory.h"
#include "support/UIFixture.h"

namespace {

using namespace Platform::UI;
using Platform::ComponentDataError;
using Platform::GameObject;
using ::testing::HasSubstr;

// Some fields are left out so that defaults get checked too, such as the right padding and the
// alpha of the title's colour. "Low" and "High" each have a child named "Check", so a checkmark
// path that was looked up from anywhere but its own toggle would link the wrong image.
constexpr const char* kWindow = R"({
  "name": "Options",
  "components": [
    {"type": "Canvas", "sortingOrder": 3, "scaleMode": "ScaleWithScreenSize",
     "referenceResolution": {"x": 1080, "y": 1920}, "matchWidthOrHeight": 1}
  ],
  "children": [
    {"name": "Panel", "components": [
       {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
        "sizeDelta": {"x": -40, "y": -40}},
       {"type": "Image", "sprite": "panel", "color": "#ff800080", "imageType": "Filled",
        "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.75, "fillClockwise": false,
        "raycastTarget": false},
       {"type": "LayoutGroup", "axis": "Vertical", "spacing": 8,
        "padding": {"left": 4, "top": 6}, "childAlignment": "Center"}
     ],
     "children": [
       {"name": "Title", "components": [
          {"type": "RectTransform", "sizeDelta": {"x": 300, "y": 60}},
          {"type": "Text", "text": "Options", "fontSize": 40, "alignment": "Center",
           "color": {"r": 1, "g": 0.5, "b": 0}, "wordWrap": false}]},
       {"name": "Quality", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
        "children": [
          {"name": "Low", "components": [
             {"type": "Image"},
             {"type": "Toggle", "isOn": true, "group": "..", "checkmark": "Check"}],
           "children": [{"name": "Check", "components": [{"type": "Image", "sprite": "tick"}]}]},
          {"name": "High", "components": [
             {"type": "Image"},
             {"type": "Toggle", "group": "..", "checkmark": "Check", "interactable": false}],
           "children": [{"name": "Check", "components": [{"type": "Image", "sprite": "tick"}]}]}
        ]},
       {"name": "Volume", "components": [
          {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 2.5, "direction": "LeftToRight",
           "fillRect": "Fill Area/Fill"}],
        "children": [
          {"name": "Fill Area", "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}]}
     ]}
  ]
})";

class UIComponentTypesTest : public Support::UITest {
protected:
    // Members are constructed before this body runs, so types exists here although it is declared
    // further down. The registration has to come before the first Open, which hands types to a
    // loader.
    UIComponentTypesTest() { RegisterUIComponentTypes(types); }

    // A new loader is made for each call, so nothing that one loader holds carries over when a
    // test opens several windows. The loader ends with the call; the caller gets the object that
    // was instantiated in the scene.
    GameObject& Open(const std::string& text) {
        root.Write("window.json", text);
        Platform::TemplateLoader loader(root.Path(), types);
        return scene().Instantiate(*loader.Load("window.json"));
    }

    GameObject& At(GameObject& from, const char* path) {
        // A wrong path throws with the path in its text, so the test fails with a readable reason
        // instead of dereferencing null.
        GameObject* found = Platform::FindObject(from, path);
        if (found == nullptr) {
            throw std::logic_error(std::string("no object at ") + path);
        }
        return *found;
    }

    Testing::TempDirectory root;
    Platform::ComponentTypes types;
};

TEST_F(UIComponentTypesTest, AWindowFileIsBuiltWithEveryWidgetsValuesAndLinks) {
    GameObject& window = Open(kWindow);

    const auto& canvas = *window.GetComponent<Canvas>();
    EXPECT_EQ(canvas.sortingOrder(), 3);
    EXPECT_EQ(canvas.scaleMode(), CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas.referenceResolution(), (Platform::Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight(), 1.0f);

    GameObject& panel = At(window, "Panel");
    // An object that lists only an Image still has a rect transform, as "Fill" shows below. The
    // panel lists both, and must still end up with one, not two.
    EXPECT_EQ(panel.GetComponents<RectTransform>().size(), 1u);
    EXPECT_EQ(panel.GetComponent<RectTransform>()->anchorMax(), (Platform::Vec2{1, 1}));
    EXPECT_EQ(panel.GetComponent<RectTransform>()->sizeDelta(), (Platform::Vec2{-40, -40}));
    const auto& image = *panel.GetComponent<Image>();
    EXPECT_EQ(image.sprite(), "panel");
    // The colour "#ff800080" is read in pairs: ff is 255 and gives 1, 80 is 128 and gives 128/255,
    // 00 gives 0, and the last pair, 80, is the alpha.
    EXPECT_EQ(image.color(), (Platform::Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(image.type(), ImageType::Filled);
    EXPECT_EQ(image.fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin(), 2);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_FALSE(image.raycastTarget());
    const auto& layout = *panel.GetComponent<LayoutGroup>();
    EXPECT_EQ(layout.childAlignment(), ChildAlignment::Center);
    EXPECT_FLOAT_EQ(layout.spacing(), 8.0f);
    EXPECT_FLOAT_EQ(layout.padding().top, 6.0f);
    // The padding data names only left and top, so the right side stays at zero.
    EXPECT_FLOAT_EQ(layout.padding().right, 0.0f);

    const auto& title = *At(panel, "Title").GetComponent<Text>();
    EXPECT_EQ(title.text(), "Options");
    EXPECT_FLOAT_EQ(title.fontSize(), 40.0f);
    EXPECT_EQ(title.alignment(), TextAlignment::Center);
    // This colour is given as an object without "a", which makes it opaque.
    EXPECT_EQ(title.color(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_FALSE(title.wordWrap());

    auto& group = *At(panel, "Quality").GetComponent<ToggleGroup>();
    auto& low = *At(panel, "Quality/Low").GetComponent<Toggle>();
    auto& high = *At(panel, "Quality/High").GetComponent<Toggle>();
    auto& lowCheck = *At(panel, "Quality/Low/Check").GetComponent<Image>();
    auto& highCheck = *At(panel, "Quality/High/Check").GetComponent<Image>();
    EXPECT_TRUE(group.allowSwitchOff());
    // The group lists its members in the order in which the objects stand in the data.
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&low, &high}));
    EXPECT_TRUE(low.isOn());
    // "High" is not interactable, yet the SetIsOn call below still switches it: the flag does not
    // stop changes made from code.
    EXPECT_FALSE(high.interactable());
    EXPECT_TRUE(lowCheck.enabled());
    // "High" gives no "isOn", so it starts off and its checkmark has to be hidden as soon as the
    // link is made.
    EXPECT_FALSE(highCheck.enabled());
    // Each toggle's checkmark is its own, and the group keeps one toggle on.
    high.SetIsOn(true);
    EXPECT_FALSE(low.isOn());
    EXPECT_FALSE(lowCheck.enabled());
    EXPECT_TRUE(highCheck.enabled());

    auto& slider = *At(panel, "Volume").GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    const auto& fill = *At(panel, "Volume/Fill Area/Fill").GetComponent<RectTransform>();
    // The value 2.5 on a range of 0 to 10 is a quarter of the way, and the direction is left to
    // right, so the right anchor of the fill stands at 0.25.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.25f);
    slider.SetValue(5.0f);
    // Moving the value to 5 gives 5/10, which shows that the fill stays linked after loading and
    // was not just placed once.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);
}

TEST_F(UIComponentTypesTest, ARectangleWithoutAnAnchoredPositionSitsAtItsAnchorsWhateverItsParentsPivot) {
    // The panel has its pivot in the top right corner, while "Fill" stretches over it and gives
    // neither a pivot nor an anchored position. A default position worked out from the parent's
    // pivot would push the fill off centre.
    GameObject& window = Open(R"({"name": "Window", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": {"x": 1, "y": 1},
            "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 1, "y": 1}, "sizeDelta": {"x": 240, "y": 64},
            "anchoredPosition": {"x": -20, "y": -20}}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0},
            "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": -12, "y": -12}}]}]}
    ]})");
    Step();

    const auto panel = At(window, "Panel").GetComponent<RectTransform>()->worldBounds();
    const auto fill = At(window, "Panel/Fill").GetComponent<RectTransform>()->worldBounds();
    // A size delta of -12 on a stretched rectangle takes 12 from the parent's size, split evenly
    // as 6 on each side when the fill sits in the middle. The width is then 240 - 12 = 228.
    EXPECT_FLOAT_EQ(fill.x, panel.x + 6.0f);
    EXPECT_FLOAT_EQ(fill.y, panel.y + 6.0f);
    EXPECT_FLOAT_EQ(fill.width, 228.0f);
}

TEST_F(UIComponentTypesTest, InputWidgetsTakeTheirTextsOptionsAndLabels) {
    // Links here point at children of the widget's own object, and the values they push have to
    // replace what those children hold in their own data.
    GameObject& window = Open(R"({"name": "Form", "children": [
      {"name": "Name", "components": [
         {"type": "TextField", "text": "Ada Lovelace", "characterLimit": 3, "textComponent": "Label",
          "placeholder": "Hint"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]},
                    {"name": "Hint", "components": [{"type": "Text", "text": "Your name"}]}]},
      {"name": "Language", "components": [
         {"type": "Dropdown", "options": ["English", {"text": "Deutsch", "sprite": "flag_de"}], "value": 1,
          "captionText": "Caption", "interactable": false}],
       "children": [{"name": "Caption", "components": [{"type": "RichText", "text": "<b>x</b>"}]}]},
      {"name": "Close", "components": [{"type": "Button", "interactable": false}]}
    ]})");

    const auto& field = *At(window, "Name").GetComponent<TextField>();
    EXPECT_EQ(field.characterLimit(), 3);
    // The limit of 3 cuts "Ada Lovelace" to "Ada", although "text" stands before "characterLimit"
    // in the data.
    EXPECT_EQ(field.text(), "Ada");
    EXPECT_EQ(At(window, "Name/Label").GetComponent<Text>()->text(), "Ada");
    EXPECT_FALSE(At(window, "Name/Hint").GetComponent<Text>()->enabled()) << "the field holds a text";

    const auto& dropdown = *At(window, "Language").GetComponent<Dropdown>();
    // An option may be a plain text or an object with a text and a sprite; the plain form gets no
    // sprite.
    EXPECT_EQ(dropdown.options(), (std::vector<DropdownOption>{{"English", ""}, {"Deutsch", "flag_de"}}));
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_FALSE(dropdown.interactable());
    // The index 1 counts from zero and picks "Deutsch", which replaces the caption's own
    // "<b>x</b>". The caption is a RichText here, so the link has to accept that type.
    EXPECT_EQ(At(window, "Language/Caption").GetComponent<RichText>()->text(), "Deutsch");

    EXPECT_FALSE(At(window, "Close").GetComponent<Button>()->interactable());
}

TEST_F(UIComponentTypesTest, BadValuesAreErrorsNamingTheComponentTheObjectAndTheField) {
    // Each row holds the JSON of one component and a part of the expected message, so long lists
    // of allowed names can be cut short. Close pairs tell faults apart: 1.5 is not whole, while
    // 3000000000 is whole but above 2147483647, the largest 32-bit int. A dropdown with one option
    // has only index 0, so 1 is refused. The checkmark path ".." does find an object, "Window",
    // but one without a fitting component, which is another fault than a path that matches
    // nothing.
    const struct {
        const char* components;
        const char* fault;
    } cases[] = {
        {R"({"type": "Image", "fillMethod": "Radial45"})",
         R"("fillMethod" must be one of Horizontal, Vertical, Radial90, Radial180, Radial360 (not "Radial45"))"},
        {R"({"type": "Text", "alignment": 4})", R"("alignment" must be one of TopLeft, Top)"},
        {R"({"type": "Canvas", "renderMode": "Overlay"})",
         R"("renderMode" must be one of ScreenSpaceOverlay)"},
        {R"({"type": "Text", "fontSize": "large"})", R"("fontSize" must be a number)"},
        {R"({"type": "Text", "text": 5})", R"("text" must be text)"},
        {R"({"type": "Toggle", "isOn": 1})", R"("isOn" must be true or false)"},
        {R"({"type": "Canvas", "sortingOrder": 1.5})", R"("sortingOrder" must be a whole number)"},
        {R"({"type": "Canvas", "sortingOrder": 3000000000})", R"("sortingOrder" is out of range)"},
        {R"({"type": "RectTransform", "pivot": [0, 1]})", R"("pivot" must be an object {"x", "y"})"},
        {R"({"type": "RectTransform", "pivot": {"x": "left"}})", R"("pivot.x" must be a number)"},
        {R"({"type": "Image", "color": "#12345"})", R"("color" must be "#rrggbb" or "#rrggbbaa")"},
        {R"({"type": "Image", "color": "#12345g"})", R"("color" must be "#rrggbb")"},
        {R"({"type": "Image", "color": {"r": 2}})", R"("color.r" must lie between 0 and 1)"},
        {R"({"type": "Image", "fillAmount": 1.5})", R"("fillAmount" must lie between 0)"},
        {R"({"type": "Canvas", "scaleFactor": 0})", R"("scaleFactor" must be above 0)"},
        {R"({"type": "Canvas", "referenceResolution": {"x": 1, "y": 1}})", R"(only with "scaleMode")"},
        {R"({"type": "Slider", "minValue": 5, "maxValue": 1})", R"("maxValue" must not be below "minValue")"},
        {R"({"type": "LayoutGroup", "padding": {"left": true}})", R"("padding.left" must be a number)"},
        {R"({"type": "Dropdown", "options": ["a", {"sprite": "b"}]})", R"("options" must hold texts)"},
        {R"({"type": "Dropdown", "options": ["a"], "value": 1})", R"("value" must be the index)"},
        {R"({"type": "Text", "fontsize": 10})", R"(unknown field "fontsize")"},
        {R"({"type": "Toggle", "group": 3})", R"("group" must be a path)"},
        {R"({"type": "Toggle", "group": "../Missing"})", R"("group" path "../Missing" matches no object)"},
        {R"({"type": "Toggle", "checkmark": ".."})", R"(leads to "Window", which has no Image or Text)"},
        {R"({"type": "Slider", "fillRect": "Fill"})", R"("fillRect" path "Fill" matches no object)"},
    };
    for (const auto& example : cases) {
        // The component is wrapped as the only one on "Widget" under "Window", so the object path
        // in the message is the same for each row.
        const std::string text =
            std::string(R"({"name": "Window", "children": [{"name": "Widget", "components": [)") +
            example.components + "]}]}";
        // This text stays if Open succeeds, so a row that wrongly builds fails the message checks
        // below and shows "no error" as the actual value.
        std::string message = "no error";
        try {
            Open(text);
        } catch (const ComponentDataError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr(example.fault)) << example.components;
        EXPECT_THAT(message, HasSubstr("on \"Window/Widget\"")) << example.components;
        // A failed load must leave nothing half built in the scene. Since the rows share one
        // window name, a leftover from one row would also be found by the checks of the next.
        EXPECT_EQ(scene().Find("Window"), nullptr) << example.components;
    }
}

}  // namespace
