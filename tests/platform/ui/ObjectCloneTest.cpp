/*
 * Checks that an object copied from a prepared prototype matches one built directly from the same
 * template, and that templates which can't be copied are refused. Read() turns JSON into a
 * template, Prototype() builds it in a separate scene under an inactive root, and Clone() then
 * copies that into the game's scene. The first test compares the copy with an Instantiate() result
 * value by value. The others cover creation hooks and refusals that must leave the scene as it
 * was.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"

namespace {

using Platform::GameObject;
using Platform::UI::Image;
using Platform::UI::RectTransform;

// Every value of a copyable template away from its default, under a parent
// rectangle that is not the screen's, so that a copy laid out in the wrong
// place or with a value left behind differs from the built object.
constexpr const char* kCopyable = R"({
    "name": "Icon", "layer": 5, "localScale": {"x": 2, "y": 2}, "localRotation": 30,
    "localPosition": {"x": 7, "y": 9},
    "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.1, "y": 0.2}, "anchorMax": {"x": 0.6, "y": 0.9},
         "pivot": {"x": 0.25, "y": 0.75}, "sizeDelta": {"x": 44, "y": -10},
         "anchoredPosition": {"x": 12, "y": -30}},
        {"type": "Image", "color": "#336699cc", "raycastTarget": false, "sprite": "energy",
         "imageType": "Filled", "fillAmount": 0.4, "fillMethod": "Radial360", "fillOrigin": 2,
         "fillClockwise": false}
    ]
})";

class ObjectCloneTest : public Support::UITest {
protected:
    // The body runs after the members are initialized, so the types are registered once
    // `templates` already has `types`, yet before a test builds its first template.
    ObjectCloneTest() { Platform::UI::RegisterUIComponentTypes(types); }

    Platform::ObjectTemplate Read(const char* json) {
        return templates.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    // The template built once in a scene of its own, as prepared prototypes are.
    const GameObject& Prototype(const Platform::ObjectTemplate& source) {
        // Each call instantiates the template again, in the prototype scene only, so the object
        // count of the game's scene doesn't change.
        return prototypes.Instantiate(source, &inactiveRoot.transform());
    }

    // Declared ahead of `templates`, which takes it in its initializer; members are initialized in
    // the order of declaration.
    Platform::ComponentTypes types;
    Platform::TemplateLoader templates{Testing::SourceDirectory() / "assets", types};
    Platform::Scene prototypes{"prototypes"};
    // Switched off inside the initializer, before it can have a child, so that no prototype is
    // ever active in the hierarchy. It needs `prototypes` to be declared above it.
    GameObject& inactiveRoot = [this]() -> GameObject& {
        GameObject& root = prototypes.CreateObject("Prototypes");
        root.SetActive(false);
        return root;
    }();
    Platform::UI::Canvas& canvas = MakeCanvas("Overlay");
    // Offset from the screen's corner and smaller than the screen: anchors resolved against the
    // wrong parent would give other bounds.
    GameObject& panel = MakeRect("Panel", canvas.gameObject(), {40.0f, 60.0f, 300.0f, 200.0f});
};

TEST_F(ObjectCloneTest, ACopyOfThePrototypeEqualsTheObjectBuiltFromTheTemplate) {
    const Platform::ObjectTemplate source = Read(kCopyable);
    GameObject& built = scene().Instantiate(source, &panel.transform());
    GameObject* copy = scene().Clone(source, Prototype(source), &panel.transform());
    // Fatal, as the rest of the test dereferences the copy.
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->name(), built.name());
    EXPECT_EQ(copy->layer(), built.layer());
    EXPECT_EQ(copy->activeSelf(), built.activeSelf());
    EXPECT_EQ(copy->transform().parent(), &panel.transform());
    EXPECT_EQ(copy->transform().localPosition(), built.transform().localPosition());
    EXPECT_EQ(copy->transform().localScale(), built.transform().localScale());
    EXPECT_EQ(copy->transform().localRotation(), built.transform().localRotation());
    EXPECT_EQ(copy->transform().position(), built.transform().position());
    // Fatal as well: the loop below uses one index for both objects.
    ASSERT_EQ(copy->componentCount(), built.componentCount());
    for (std::size_t i = 0; i < built.componentCount(); ++i) {
        const Platform::Component& mine = copy->GetComponentAt(i);
        const Platform::Component& theirs = built.GetComponentAt(i);
        // typeid on a reference gives the concrete type of the component, so this compares both
        // the kinds and their order.
        EXPECT_EQ(typeid(mine), typeid(theirs)) << "component " << i;
    }

    const auto& rect = *copy->GetComponent<RectTransform>();
    const auto& builtRect = *built.GetComponent<RectTransform>();
    EXPECT_EQ(rect.anchorMin(), builtRect.anchorMin());
    EXPECT_EQ(rect.anchorMax(), builtRect.anchorMax());
    EXPECT_EQ(rect.pivot(), builtRect.pivot());
    EXPECT_EQ(rect.sizeDelta(), builtRect.sizeDelta());
    EXPECT_EQ(rect.anchoredPosition(), builtRect.anchoredPosition());
    // Compared exactly, without a tolerance: both rectangles hang from the same panel with the
    // same values, so the same arithmetic should give the same floats.
    EXPECT_EQ(rect.worldBounds(), builtRect.worldBounds());

    const auto& image = *copy->GetComponent<Image>();
    const auto& builtImage = *built.GetComponent<Image>();
    EXPECT_EQ(image.color(), builtImage.color());
    EXPECT_EQ(image.raycastTarget(), builtImage.raycastTarget());
    EXPECT_EQ(image.sprite(), builtImage.sprite());
    EXPECT_EQ(image.type(), builtImage.type());
    EXPECT_EQ(image.fillAmount(), builtImage.fillAmount());
    EXPECT_EQ(image.fillMethod(), builtImage.fillMethod());
    EXPECT_EQ(image.fillOrigin(), builtImage.fillOrigin());
    EXPECT_EQ(image.fillClockwise(), builtImage.fillClockwise());
    // The copy is a component of its own, created in the game's scene.
    EXPECT_NE(&image, Prototype(source).GetComponent<Image>());
    // Both objects in this scene are named "Icon"; the one built first is still the one found.
    EXPECT_EQ(scene().Find("Icon"), &built);
}

TEST_F(ObjectCloneTest, ACopyRunsTheCreationHooksOfTheSceneItJoins) {
    // An image gets its rectangle when created; the inactive prototype never was.
    const Platform::ObjectTemplate source = Read(R"({"name": "Bare", "components": [{"type": "Image"}]})");
    const GameObject& prototype = Prototype(source);
    // Guards the point of the test: with no rectangle on the prototype, the one found on the copy
    // can't have been copied and must come from its creation in the active scene.
    ASSERT_EQ(prototype.GetComponent<RectTransform>(), nullptr);
    GameObject* copy = scene().Clone(source, prototype, &panel.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<RectTransform>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<Image>()->IsShown());
}

// A refusal is a null result plus an unchanged object count. In the first case the Image on its
// own could be copied, so the count also shows that no half-made object stays behind when the
// Button stops the copy.
TEST_F(ObjectCloneTest, ATemplateThatCannotBeCopiedMakesNothing) {
    struct Case {
        const char* what;
        const char* json;
    };
    const std::vector<Case> cases = {
        {"a component without a copy",
         R"({"name": "B", "components": [{"type": "Image"}, {"type": "Button"}]})"},
        {"children", R"({"name": "P", "components": [{"type": "Image"}], "children": [{"name": "C"}]})"},
    };
    for (const Case& entry : cases) {
        const Platform::ObjectTemplate source = Read(entry.json);
        const std::size_t before = scene().objectCount();
        // The prototype is built after the count was taken, but in the other scene, so it doesn't
        // disturb the comparison.
        EXPECT_EQ(scene().Clone(source, Prototype(source), &panel.transform()), nullptr) << entry.what;
        EXPECT_EQ(scene().objectCount(), before) << entry.what;
    }
}

}  // namespace
