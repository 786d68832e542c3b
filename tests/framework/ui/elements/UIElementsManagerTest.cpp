/*
 * Exercises the elements manager against a real scene: each request builds an element from the
 * first suitable template and hangs it under the overlay canvas. The fixture makes the canvas, a
 * container that points at it, and a settings list of two templates, and hands the last two to the
 * manager. Requests then go by type alone, so the order of the templates decides what a base type
 * yields. Destruction takes effect when a frame is stepped, which is why some tests call Step
 * before they look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/elements/UIElementsManager.h"
#include "support/TemplateBuilder.h"
#include "support/UIFixture.h"

namespace {

using Modules::UI::Elements::ElementSetUpError;
using Modules::UI::Elements::ElementsSettings;
using Modules::UI::Elements::UIElement;
using Modules::UI::Elements::UIElementsContainer;
using Modules::UI::Elements::UIElementsManager;

class CurrencyElement : public UIElement {
public:
    // Set by the creation hook, so a test can tell a live copy from an object whose hooks never
    // ran.
    bool created = false;

protected:
    void OnCreated() override { created = true; }
};
class WarningElement : public UIElement {};
class FadingTextElement : public UIElement {};

template <class T>
Platform::ObjectTemplate ElementTemplate(const char* name) {
    return Support::MakeTemplate(name, {[](Platform::GameObject& object) { object.AddComponent<T>(); }});
}

class UIElementsManagerTest : public Support::UITest {
protected:
    Platform::UI::Canvas& overlay = MakeCanvas("Overlay");
    UIElementsContainer& container =
        scene().CreateObject("Elements").AddComponent<UIElementsContainer>(overlay);
    // The order matters: Warning stands first, so a request for plain UIElement must yield a
    // WarningElement. FadingTextElement is left out on purpose for the error test.
    ElementsSettings settings{
        {ElementTemplate<WarningElement>("Warning"), ElementTemplate<CurrencyElement>("Icon")}};
    // Members are built in declaration order, so the manager has to stay below the container and
    // the settings it is given.
    UIElementsManager elements{container, settings};
};

TEST_F(UIElementsManagerTest, EveryRequestMakesANewElementUnderTheOverlayCanvas) {
    CurrencyElement& first = elements.GetElement<CurrencyElement>();
    CurrencyElement& second = elements.GetElement<CurrencyElement>();

    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.transform().parent(), &overlay.transform());
    EXPECT_EQ(second.transform().parent(), &overlay.transform());
    EXPECT_EQ(overlay.transform().childCount(), 2u);
    EXPECT_TRUE(first.created) << "a real copy runs its hooks";
}

TEST_F(UIElementsManagerTest, ABaseTypeRequestCopiesTheFirstTemplateThatCarriesASubclass) {
    UIElement& element = elements.GetElement<UIElement>();
    EXPECT_NE(dynamic_cast<WarningElement*>(&element), nullptr);
}

TEST_F(UIElementsManagerTest, AnElementTypeWithoutTemplateIsATypedErrorThatMakesNothing) {
    // Counted before the failing request, so that a half-made element left in the scene would show
    // up as a difference.
    const std::size_t objects = scene().objectCount();
    try {
        elements.GetElement<FadingTextElement>();
        FAIL() << "expected ElementSetUpError";
    } catch (const ElementSetUpError& error) {
        EXPECT_NE(std::string(error.what()).find("FadingTextElement"), std::string::npos) << error.what();
    }
    EXPECT_EQ(scene().objectCount(), objects);
}

TEST_F(UIElementsManagerTest, RemovingAnElementDestroysItsObjectAtTheEndOfTheFrame) {
    // A handle is taken because a plain reference could not be asked about the element once its
    // object is destroyed.
    auto handle = elements.GetElement<WarningElement>().GetHandle<WarningElement>();
    elements.RemoveElement(*handle);
    EXPECT_TRUE(handle.IsAlive());
    Step();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(overlay.transform().childCount(), 0u);
}

TEST_F(UIElementsManagerTest, AnOverlayCanvasThatIsGoneIsATypedError) {
    scene().Destroy(overlay.gameObject());
    Step();
    EXPECT_THROW(elements.GetElement<WarningElement>(), ElementSetUpError);
}

}  // namespace
