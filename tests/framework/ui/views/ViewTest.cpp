/*
 * Checks a single view apart from any factory: how it looks up elements and child views, when it
 * runs its elements' hooks, and how each kind of element drives its widget. Most tests build a
 * tree with the template helpers, copy it into the scene and question the root view. The helpers
 * register each element or child view with the nearest view above it, so the nesting of the
 * templates decides what a lookup can reach. The list tests at the end build their element
 * directly, around a content object they create.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsTestSupport.h"
#include "framework/ui/views/ButtonElement.h"
#include "framework/ui/views/ImageElement.h"
#include "framework/ui/views/ListElement.h"
#include "framework/ui/views/TextElement.h"
#include "framework/ui/views/ToggleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {

using namespace ViewsTesting;
using Modules::UI::Views::ButtonElement;
using Modules::UI::Views::ImageElement;
using Modules::UI::Views::ListElement;
using Modules::UI::Views::TextElement;
using Modules::UI::Views::ToggleElement;
using Modules::UI::Views::ViewSetUpError;

class ViewTest : public Support::EngineTest {
protected:
    // The template's root must carry a View, as ViewTemplate ensures, because the result is
    // dereferenced without a check.
    View& Make(const Platform::ObjectTemplate& source) {
        return *scene().Instantiate(source).GetComponent<View>();
    }
};

TEST_F(ViewTest, TheKindIsMatchedBeforeTheKey) {
    // Both elements have the key title, so only the requested type tells them apart.
    View& view = Make(ViewTemplate("menu", {ElementTemplate<Platform::UI::Button, ButtonElement>("title"),
                                            ElementTemplate<Platform::UI::Text, TextElement>("title")}));

    auto& text = view.GetElement<TextElement>("title");
    text.SetText("Store");
    EXPECT_EQ(text.Text()->text(), "Store");
    EXPECT_NE(view.GetElement<ButtonElement>("title").Button(), nullptr);
    // The key exists but no ImageElement has it, and that fails just like an unknown key.
    EXPECT_THROW(view.GetElement<ImageElement>("title"), ViewSetUpError);
    EXPECT_THROW(view.GetElement<TextElement>("subtitle"), ViewSetUpError);
}

TEST_F(ViewTest, AFromKeyLooksInThatChildAloneNotInTheViewOrDeeper) {
    // The tree is screen, then panel, then inner, with the elements label, caption and deep at
    // those three levels in turn.
    View& view = Make(ViewTemplate(
        "screen",
        {ElementTemplate<Platform::UI::Text, TextElement>("label"),
         ViewTemplate("panel",
                      {ElementTemplate<Platform::UI::Text, TextElement>("caption"),
                       ViewTemplate("inner", {ElementTemplate<Platform::UI::Text, TextElement>("deep")})})}));

    EXPECT_EQ(view.GetElement<TextElement>("caption", "panel").Key(), "caption");
    EXPECT_THROW(view.GetElement<TextElement>("label", "panel"), ViewSetUpError);
    EXPECT_THROW(view.GetElement<TextElement>("deep", "panel"), ViewSetUpError);
    EXPECT_THROW(view.GetElement<TextElement>("deep", "inner"), ViewSetUpError) << "a grandchild is no child";
    EXPECT_THROW(view.GetElement<TextElement>("caption"), ViewSetUpError) << "without from, the view's own";
    EXPECT_EQ(view.GetElement<TextElement>("label", "").Key(), "label");
}

TEST_F(ViewTest, TheIndexerGivesTheFirstOfTwoChildrenSharingAKey) {
    View& view =
        Make(ViewTemplate("list", {ViewTemplate("row"), ViewTemplate("row"), ViewTemplate("footer")}));

    View* row = view["row"];
    ASSERT_NE(row, nullptr);
    // Index 0 is the first row; the second row, with the same key, has index 1 and cannot be
    // reached through the indexer.
    EXPECT_EQ(row->transform().GetSiblingIndex(), 0u);
    EXPECT_EQ(view["footer"]->transform().GetSiblingIndex(), 2u);
    EXPECT_EQ(view["Row"], nullptr) << "keys compare exactly";
    EXPECT_EQ(view["missing"], nullptr);
}

TEST_F(ViewTest, ElementsAreInitialisedOnCreationAndDisposedOnDestructionInListOrder) {
    std::vector<std::string> trace;
    View& view = Make(ViewTemplate("traced", {}, {TracedElements({"a", "b"}, trace)}));
    // The hooks have run by the time Instantiate returns, with no frame needed.
    EXPECT_EQ(trace, (std::vector<std::string>{"initialize a", "initialize b"}));

    scene().Destroy(view.gameObject());
    Step();
    // Disposal follows the list order as well, a before b, not the reverse of initialising.
    EXPECT_EQ(trace, (std::vector<std::string>{"initialize a", "initialize b", "dispose a", "dispose b"}));
}

TEST_F(ViewTest, ButtonAndToggleElementsAddAndRemoveTheirCallbacks) {
    View& view =
        Make(ViewTemplate("settings", {ElementTemplate<Platform::UI::Button, ButtonElement>("close"),
                                       ElementTemplate<Platform::UI::Toggle, ToggleElement>("sound")}));
    auto& close = view.GetElement<ButtonElement>("close");
    auto& sound = view.GetElement<ToggleElement>("sound");
    int clicks = 0;
    std::vector<bool> states;

    auto click = close.Subscribe([&] { ++clicks; });
    auto change = sound.Subscribe([&](bool on) { states.push_back(on); });
    close.Button()->onClick.Raise();
    // The second call sets the value the toggle already has and raises nothing, so states gets one
    // entry, not two.
    sound.SetValue(true);
    sound.SetValue(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(states, (std::vector<bool>{true}));

    EXPECT_TRUE(close.Unsubscribe(click));
    EXPECT_TRUE(sound.Unsubscribe(change));
    // Unsubscribing reports whether something was removed, so the same subscription gives true
    // once and false after that.
    EXPECT_FALSE(close.Unsubscribe(click));
    close.Button()->onClick.Raise();
    // The toggle still changes without listeners, which is why it ends up off while states keeps
    // only the earlier true.
    sound.SetValue(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(states, (std::vector<bool>{true}));
    EXPECT_FALSE(sound.Toggle()->isOn());
}

TEST_F(ViewTest, AnImageElementShowsTheSpriteGiven) {
    View& view = Make(ViewTemplate("card", {ElementTemplate<Platform::UI::Image, ImageElement>("icon")}));
    auto& icon = view.GetElement<ImageElement>("icon");
    icon.SetSprite("coin");
    EXPECT_EQ(icon.Image()->sprite(), "coin");
}

TEST_F(ViewTest, AListCopiesItsTemplateUnderItsContentAndKeepsEveryCopy) {
    auto& content = scene().CreateObject("Content");
    // The list element is given its template and its content object directly; the content becomes
    // the parent of each copy.
    ListElement rows("rows", ViewTemplate("row"), content);

    View& first = rows.CreateInstance();
    View& second = rows.CreateInstance();

    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Key(), "row");
    EXPECT_EQ(first.transform().parent(), &content.transform());
    ASSERT_EQ(rows.Instances().size(), 2u);
    // Copies are recorded in the order they were made, so index 1 is the second one.
    EXPECT_EQ(rows.Instances()[1].Get(), &second);
}

TEST_F(ViewTest, AListWhoseTemplateCarriesNoViewFailsAndLeavesNoCopy) {
    auto& content = scene().CreateObject("Content");
    ListElement rows("rows", Support::MakeTemplate("Not a view"), content);

    EXPECT_THROW(rows.CreateInstance(), ViewSetUpError);
    // The child count is taken after a frame, so the refused copy has had time to go.
    Step();
    EXPECT_EQ(content.transform().childCount(), 0u);
    // The failed copy must not be recorded either, or the list would refer to a row that is gone.
    EXPECT_TRUE(rows.Instances().empty());
}

}  // namespace
