/*
 * Builds the overlay elements from templates and checks how they are wired, placed, timed and
 * removed. Elements() makes them from the shipped settings through the elements manager, while
 * Make and Read build them from JSON written in the test, where the exact numbers matter. Both
 * ways use the same template loader and need the component types that the constructor registers.
 * Time is moved either by updating the tweens directly, which leaves finished objects in place to
 * be looked at, or by Step, which also clears them away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/core/extensions/CommonExtensions.h"
#include "framework/ui/elements/ElementsSettings.h"
#include "framework/ui/elements/UIElementsContainer.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "framework/ui/templates/TemplatePrototypes.h"
#include "game/features/common/views/BlackoutUIElement.h"
#include "game/features/common/views/CurrencyUIElement.h"
#include "game/features/common/views/DestroyAfterLifetime.h"
#include "game/features/common/views/FadingTextUIElement.h"
#include "game/features/common/views/ViewElementTypes.h"
#include "game/features/common/views/WarningUIElement.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"

namespace {

using namespace Common::Views;
using Platform::Vec2;
using Platform::Vec3;

// The overlay elements made from the game's element templates, as the program loads them.
class ViewElementsTest : public Support::UITest {
protected:
    // The loader member already holds `types` when this body runs. That is early enough, because
    // templates are read only later, by Elements(), Read and Make.
    ViewElementsTest() {
        Platform::UI::RegisterUIComponentTypes(types);
        RegisterViewElementTypes(types);
    }

    // Loads the shipped settings on the first call and reuses the manager afterwards. Tests that
    // write their own templates never read the settings file.
    Modules::UI::Elements::UIElementsManager& Elements() {
        if (elements == nullptr) {
            settings = std::make_shared<Modules::UI::Elements::ElementsSettings>(
                templates.LoadList("settings/ElementsSettings.json", "elements"));
            elements = std::make_unique<Modules::UI::Elements::UIElementsManager>(overlay, *settings);
        }
        return *elements;
    }

    Platform::ObjectTemplate Read(const char* json) {
        return templates.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    // An element of a template written in a test, under the overlay canvas.
    template <class T>
    T& Make(const char* json) {
        // T must sit on the template's root object, not on a child: it is looked up on the object
        // returned here and dereferenced at once.
        Platform::GameObject& object = scene().Instantiate(Read(json), &canvas.transform());
        return *object.GetComponent<T>();
    }

    // Members are built in the order written, so `templates` has to stay below `types`, and
    // `overlay` below `canvas`.
    Platform::Tweening::TweenDriver tweens{engine};
    Platform::ComponentTypes types;
    Platform::TemplateLoader templates{Testing::SourceDirectory() / "assets", types};
    Platform::UI::Canvas& canvas = MakeCanvas("Overlay", 100);
    Modules::UI::Elements::UIElementsContainer& overlay =
        scene().CreateObject("Elements").AddComponent<Modules::UI::Elements::UIElementsContainer>(canvas);
    // Stands before the manager made from it and is therefore destroyed after it.
    std::shared_ptr<const Modules::UI::Elements::ElementsSettings> settings;
    std::unique_ptr<Modules::UI::Elements::UIElementsManager> elements;
};

TEST_F(ViewElementsTest, TheShippedTemplatesMakeElementsWithTheirPartsWired) {
    CurrencyUIElement& icon = Elements().GetElement<CurrencyUIElement>();
    ASSERT_NE(icon.Renderer(), nullptr);
    icon.SetImage("energy");
    EXPECT_EQ(icon.Renderer()->sprite(), "energy");

    WarningUIElement& warning = Elements().GetElement<WarningUIElement>();
    EXPECT_EQ(warning.RectTransform(), warning.gameObject().GetComponent<Platform::UI::RectTransform>());
    const auto* lifetime = warning.gameObject().GetComponent<DestroyAfterLifetime>();
    ASSERT_NE(lifetime, nullptr) << "the warning removes itself";
    // More than zero matters, because a lifetime of 0 keeps the object for good, as a test below
    // shows.
    EXPECT_GT(lifetime->Lifetime(), 0.0f);

    FadingTextUIElement& text = Elements().GetElement<FadingTextUIElement>();
    ASSERT_NE(text.Label(), nullptr);
    EXPECT_GT(text.Duration(), 0.0f);
    text.SetText("Soon");
    EXPECT_EQ(text.Label()->text(), "Soon");
}

TEST_F(ViewElementsTest, AnIconCopiedFromItsPrototypeShowsOnItsOwnImage) {
    // Called for its side effect: `settings` is null until the first call.
    Elements();
    Modules::UI::Templates::TemplatePrototypes prototypes(settings->Elements());
    // The index counts within settings->Elements(), so the same number picks the template and its
    // prototype for the clone.
    const auto index = prototypes.FindFirst<CurrencyUIElement>();
    ASSERT_TRUE(index.has_value());
    // The shipped icon can be copied: no template entry is read for each icon.
    Platform::GameObject* copy =
        scene().Clone(settings->Elements().at(*index), prototypes.Prototype(*index), &canvas.transform());
    ASSERT_NE(copy, nullptr);
    const auto* icon = copy->GetComponent<CurrencyUIElement>();
    ASSERT_NE(icon, nullptr);
    // The copy's renderer must be the Image on its own object. Had it kept the prototype's, a
    // picture set on the copy would show elsewhere.
    EXPECT_EQ(icon->Renderer(), copy->GetComponent<Platform::UI::Image>());

    CurrencyUIElement& first = Elements().GetElement<CurrencyUIElement>();
    CurrencyUIElement& second = Elements().GetElement<CurrencyUIElement>();
    // Both pictures are set before either is read. If the two icons shared an image, the second
    // call would overwrite the first and the check for "energy" would find "gold".
    first.SetImage("energy");
    second.SetImage("gold");
    EXPECT_EQ(first.Renderer(), first.gameObject().GetComponent<Platform::UI::Image>());
    EXPECT_EQ(first.Renderer()->sprite(), "energy");
    EXPECT_EQ(second.Renderer()->sprite(), "gold");
}

TEST_F(ViewElementsTest, AFadingTextRisesAndFadesUnderItsTargetThenRemovesItself) {
    auto& target = MakeRect("HomeButton", canvas.gameObject(), {100.0f, 100.0f, 80.0f, 80.0f});
    auto& text = Make<FadingTextUIElement>(R"({"name": "Text", "localPosition": {"x": 5, "y": 10, "z": 0},
        "components": [{"type": "RichText", "text": "Coming soon"},
                       {"type": "FadingTextUIElement", "height": 60, "duration": 0.5, "label": ""}]})");
    // Read before Place changes the parent. Keeping the world position during that change would
    // alter the local numbers, and the x check would notice.
    const Vec3 local = text.transform().localPosition();

    text.Place(target.transform());
    EXPECT_EQ(text.transform().parent(), &target.transform());
    EXPECT_EQ(text.transform().localPosition().x, local.x)
        << "the template's local placement applies under the target";

    // The whole duration passes at once. The text starts at local y 10 and ends at 60, so `height`
    // is the level it rises to, not a distance added to the start, which would give 70.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(text.Label()->alpha(), 0.0f);
    EXPECT_TRUE(text.gameObject().IsDestroying());
    // Taken while the object still exists, because the reference `text` must not be used once the
    // next frame has ended.
    const auto handle = text.GetHandle<FadingTextUIElement>();
    Step();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ViewElementsTest, ALifetimeRemovesItsObjectInRealTimeAndNoneKeepsIt) {
    // Scaled time stands still from here on, so only real time can use up the lifetime.
    engine.clock().timeScale = 0.0f;
    auto& timed =
        scene().Instantiate(Read(R"({"components": [{"type": "DestroyAfterLifetime", "lifetime": 0.5}]})"));
    auto& kept =
        scene().Instantiate(Read(R"({"components": [{"type": "DestroyAfterLifetime", "lifetime": 0}]})"));
    const auto timedHandle = timed.GetHandle();
    const auto keptHandle = kept.GetHandle();

    // 0.4 seconds fall short of the 0.5 allowed, and the next 0.2 bring the total to 0.6. The
    // object with lifetime 0 then has to outlast ten more seconds.
    Step(1, 0.4f);
    EXPECT_TRUE(timedHandle.IsAlive());
    Step(1, 0.2f);
    EXPECT_FALSE(timedHandle.IsAlive()) << "a paused game still clears it";
    Step(10, 1.0f);
    EXPECT_TRUE(keptHandle.IsAlive());
}

TEST_F(ViewElementsTest, AHighlightFitsItsMaskToTheTargetAndStandsThePointerBesideIt) {
    auto& blackout = Make<BlackoutUIElement>(R"({"name": "Blackout",
        "components": [{"type": "BlackoutUIElement", "maskImage": "Mask", "pointerTransform": "Pointer"}],
        "children": [
            {"name": "Mask", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Pointer", "components": [{"type": "RectTransform", "sizeDelta": {"x": 20, "y": 10}}]}]})");
    // The template names no scale factor, so 1.1 is the element's default: the mask is a tenth
    // larger than its target.
    EXPECT_FLOAT_EQ(blackout.ScaleFactor(), 1.1f);
    ASSERT_NE(blackout.MaskImage(), nullptr);
    ASSERT_NE(blackout.PointerTransform(), nullptr);
    blackout.SetCanvas(canvas);
    // One canvas unit now covers two world units. A scale of 1 would hide a missing conversion,
    // since dividing or multiplying by it changes nothing.
    canvas.SetConstantPixelSize(2.0f);
    auto& target = MakeRect("Target", canvas.gameObject(), {50.0f, 100.0f, 100.0f, 40.0f});
    blackout.SetTarget(*target.GetComponent<Platform::UI::RectTransform>());

    struct Case {
        Vec2 direction;
        float degrees;
    };
    // One direction along each axis. The other component is 0, so the pointer must stay centred on
    // that axis, and the angle runs from 0 degrees for right to 90 for up.
    for (const Case& c : {Case{{1.0f, 0.0f}, 0.0f}, Case{{0.0f, 1.0f}, 90.0f}}) {
        blackout.SetPointerDirection(c.direction);
        // A frame runs after each change of direction, and positions are read only afterwards.
        Step();
        const Platform::Rect rect = Modules::Common::Extensions::CommonExtensions::GetWorldRect(
            *target.GetComponent<Platform::UI::RectTransform>());
        const Vec3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f};
        auto* mask = blackout.MaskImage()->rectTransform();
        EXPECT_NEAR(mask->transform().position().x, centre.x, 1e-3f);
        EXPECT_NEAR(mask->transform().position().y, centre.y, 1e-3f);
        // World size to canvas units: a target 200 wide in the world needs a mask of 200 * 1.1 / 2
        // = 110.
        EXPECT_NEAR(mask->sizeDelta().x, rect.width * 1.1f / 2.0f, 1e-3f);
        EXPECT_NEAR(mask->sizeDelta().y, rect.height * 1.1f / 2.0f, 1e-3f);

        const Platform::Rect maskRect = mask->rect();
        const Platform::Rect pointerRect = blackout.PointerTransform()->rect();
        const Vec3 pointer = blackout.PointerTransform()->transform().position();
        // The distance from the centre is half the mask plus half the pointer, turned back into
        // world units. With widths of 110 and 20 and direction (1, 0) that is 2 * (110 + 20) * 0.5
        // = 130 to the right.
        EXPECT_NEAR(pointer.x, centre.x + 2.0f * (maskRect.width + pointerRect.width) * c.direction.x * 0.5f,
                    1e-3f);
        EXPECT_NEAR(pointer.y,
                    centre.y + 2.0f * (maskRect.height + pointerRect.height) * c.direction.y * 0.5f, 1e-3f);
        EXPECT_NEAR(blackout.PointerTransform()->transform().rotation(), c.degrees, 1e-3f);
    }
}

}  // namespace
