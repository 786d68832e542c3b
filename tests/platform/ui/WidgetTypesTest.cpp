/*
 * Builds widgets from JSON held in the test itself and checks the values they take, the links
 * between them and the data that must be refused. Enum fields are given as numbers here, and the
 * expectations tie each number to its enumerator. Build parses the text and instantiates the
 * template in the fixture's scene, and On then fetches a component by object path. Linked widgets
 * are also changed after the build, to show that the links stay live.
 */
#include "platform/ui/WidgetTypes.h"

#include <gtest/gtest.h>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateFields.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/serialization/SerializationError.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/UIFixture.h"

namespace {

using Platform::GameObject;
using Platform::Serialization::Json;
namespace UI = Platform::UI;

class WidgetTypesTest : public Support::UITest {
protected:
    WidgetTypesTest() { UI::RegisterWidgetTypes(types); }

    // The file name is only passed along with the parsed JSON; the test itself writes no file.
    GameObject& Build(const char* json) { return scene().Instantiate(loader.Build(Json::parse(json), "test.json")); }

    // A missing object and a missing component both end in the exception, so callers can use the
    // reference without a check.
    template <class T>
    static T& On(GameObject& root, std::string_view path) {
        GameObject* object = Platform::FindByPath(root, path);
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            throw std::logic_error("nothing of that kind there");
        }
        return *component;
    }

    // Must stay above loader, whose initializer uses it, since members are constructed in the
    // order of declaration. The types are registered only in the constructor's body, after loader
    // is made, so the tests rely on the loader seeing registrations that come later.
    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{"", types};
};

TEST_F(WidgetTypesTest, EveryWidgetTakesTheValuesOfItsData) {
    GameObject& root = Build(R"({
        "name": "Window",
        "components": [{"type": "Canvas", "renderMode": 1, "sortingOrder": 3, "overrideSorting": true,
                        "referenceResolution": {"x": 1080, "y": 1920}, "matchWidthOrHeight": 1}],
        "children": [
            {"name": "Panel", "components": [
                {"type": "Image", "sprite": "frame", "color": {"r": 0.5, "g": 0.25, "b": 1, "a": 0.75},
                 "raycastTarget": false, "imageType": 1, "fillMethod": 4, "fillOrigin": 2,
                 "fillClockwise": false, "fillAmount": 0.5},
                {"type": "RectTransform", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                 "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": -40, "y": 64},
                 "anchoredPosition": {"x": 0, "y": -20}}]},
            {"name": "Label", "components": [
                {"type": "RichText", "text": "<b>7</b>", "fontSize": 30, "alignment": 5, "wordWrap": false}]},
            {"name": "Bar", "components": [
                {"type": "Slider", "interactable": false, "minValue": 1, "maxValue": 50, "wholeNumbers": true,
                 "value": 20.4, "direction": 2, "fillRect": "Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
            {"name": "Input", "components": [
                {"type": "Image"}, {"type": "TextField", "characterLimit": 4, "text": "abcdef",
                 "textComponent": "Text"}],
             "children": [{"name": "Text", "components": [{"type": "Text"}]}]}
        ]
    })");

    auto& canvas = On<UI::Canvas>(root, "");
    EXPECT_EQ(canvas.renderMode(), UI::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingOrder(), 3);
    EXPECT_TRUE(canvas.overrideSorting());
    // The data names no scale mode; giving a reference resolution is enough to choose this one.
    EXPECT_EQ(canvas.scaleMode(), UI::CanvasScaleMode::ScaleWithScreenSize);
    // With "matchWidthOrHeight" at 1 only the height counts, so the scale is 960/1920 and the
    // reference width of 1080 plays no part.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);  // a 960-pixel screen against 1920

    auto& image = On<UI::Image>(root, "Panel");
    EXPECT_EQ(image.sprite(), "frame");
    EXPECT_EQ(image.color(), (Platform::Color{0.5f, 0.25f, 1.0f, 0.75f}));
    EXPECT_FALSE(image.raycastTarget());
    EXPECT_EQ(image.type(), UI::ImageType::Filled);
    EXPECT_EQ(image.fillMethod(), UI::FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin(), 2);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    auto& rect = On<UI::RectTransform>(root, "Panel");
    // The Image stands before the RectTransform in this data, and the object must still have a
    // single rect transform that takes the values listed after it.
    EXPECT_EQ(Platform::FindByPath(root, "Panel")->GetComponents<UI::RectTransform>().size(), 1u);
    EXPECT_EQ(rect.anchorMin(), (Platform::Vec2{0, 1}));
    EXPECT_EQ(rect.anchorMax(), (Platform::Vec2{1, 1}));
    EXPECT_EQ(rect.pivot(), (Platform::Vec2{0.5f, 1}));
    EXPECT_EQ(rect.sizeDelta(), (Platform::Vec2{-40, 64}));
    EXPECT_EQ(rect.anchoredPosition(), (Platform::Vec2{0, -20}));

    auto& label = On<UI::RichText>(root, "Label");
    EXPECT_EQ(label.text(), "<b>7</b>");
    EXPECT_FLOAT_EQ(label.fontSize(), 30.0f);
    EXPECT_EQ(label.alignment(), UI::TextAlignment::Right);
    EXPECT_FALSE(label.wordWrap());

    auto& slider = On<UI::Slider>(root, "Bar");
    EXPECT_FALSE(slider.interactable());
    EXPECT_FLOAT_EQ(slider.minValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider.maxValue(), 50.0f);
    // "wholeNumbers" rounds the 20.4 of the data to 20.
    EXPECT_FLOAT_EQ(slider.value(), 20.0f);
    EXPECT_EQ(slider.direction(), UI::SliderDirection::BottomToTop);
    // The fill follows the value once linked: its top edge stands at the value's place.
    auto& fill = On<UI::RectTransform>(root, "Bar/Fill");
    // The slider runs from bottom to top, so the fill moves on y. The place is (20 - 1) / (50 -
    // 1), about 0.39.
    EXPECT_FLOAT_EQ(fill.anchorMax().y, slider.normalizedValue());

    auto& field = On<UI::TextField>(root, "Input");
    EXPECT_EQ(field.characterLimit(), 4);
    // The limit of 4 cuts "abcdef" to its first four characters.
    EXPECT_EQ(field.text(), "abcd");
    events.Click(field);
    // The field is already full, so the typed character is dropped and the linked text keeps
    // "abcd".
    events.TypeText("!");
    EXPECT_EQ(On<UI::Text>(root, "Input/Text").text(), "abcd");
    field.SetText("xy");
    // A text set from code after the build reaches the linked component too.
    EXPECT_EQ(On<UI::Text>(root, "Input/Text").text(), "xy");
}

TEST_F(WidgetTypesTest, ValuesOfTheWrongKindOrOutOfRangeFailTheBuild) {
    // Each entry has one fault: a number that fits no enumerator (2, -1 or 9), a value out of
    // range such as a colour part of 2 or a reference width of 0, a wrong JSON kind such as an
    // array for a pivot, or a link that cannot be made.
    for (const char* json : {
             R"({"components": [{"type": "Image", "imageType": 2}]})",
             R"({"components": [{"type": "Image", "color": {"r": 2}}]})",
             R"({"components": [{"type": "Canvas", "renderMode": -1}]})",
             R"({"components": [{"type": "Canvas", "referenceResolution": {"x": 0, "y": 10}}]})",
             R"({"components": [{"type": "Text", "alignment": 9}]})",
             R"({"components": [{"type": "RectTransform", "pivot": [0, 1]}]})",
             R"({"components": [{"type": "Slider", "value": "full"}]})",
             R"({"components": [{"type": "Slider", "fillRect": "Nowhere"}]})",
             R"({"components": [{"type": "TextField", "textComponent": ""}]})",
         }) {
        try {
            Build(json);
            // Records the failure without leaving the loop, so the remaining entries are still
            // tried.
            ADD_FAILURE() << "built " << json;
        } catch (const Platform::Serialization::ReadError& error) {
            // Two error types are accepted, and the read error must also say where in the data the
            // fault lies.
            EXPECT_FALSE(error.Path().empty()) << json;
        } catch (const Platform::TemplateDataError&) {
        }
    }
}

}  // namespace
