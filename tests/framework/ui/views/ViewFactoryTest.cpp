/*
 * Checks the factory that turns a list of view templates into live root views and holds them by
 * key. Creating a view copies the first template with that key; finding and destroying go by the
 * same key, which is free again once the view is gone. Some templates carry elements that write to
 * a shared trace, which tells which template was copied and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsTestSupport.h"
#include "framework/ui/views/ViewFactory.h"
#include "support/EngineFixture.h"

namespace {

using namespace ViewsTesting;
using Modules::UI::Views::DuplicateViewKey;
using Modules::UI::Views::ViewFactory;
using Modules::UI::Views::ViewSettings;
using Modules::UI::Views::ViewSetUpError;

class ViewFactoryTest : public Support::EngineTest {
protected:
    // The views write to the trace when they are disposed: the scene goes before it does.
    void TearDown() override { scene().Clear(); }

    // Declared before the settings because their templates hold a reference to it.
    std::vector<std::string> trace;
    // Two templates share the key menu; a copy of the later one would show up in the trace as
    // second menu.
    ViewSettings settings{{ViewTemplate("menu", {}, {TracedElements({"menu"}, trace)}), ViewTemplate("shop"),
                           ViewTemplate("menu", {}, {TracedElements({"second menu"}, trace)})}};
    ViewFactory factory{settings};
};

TEST_F(ViewFactoryTest, CreatesARootCopyOfTheFirstTemplateWithTheKeyAndKeepsIt) {
    View& menu = factory.CreateView("menu");

    EXPECT_EQ(menu.Key(), "menu");
    EXPECT_EQ(menu.transform().parent(), nullptr);
    EXPECT_EQ(factory.FindView("menu"), &menu);
    EXPECT_EQ(trace, (std::vector<std::string>{"initialize menu"})) << "only the copy runs hooks";
}

TEST_F(ViewFactoryTest, AKeyAlreadyHeldFailsWithoutLeavingAnOrphanObject) {
    View& menu = factory.CreateView("menu");
    // Counted with the first menu in place, so an object left behind by the refused call would
    // raise the number.
    const std::size_t objects = scene().objectCount();

    EXPECT_THROW(factory.CreateView("menu"), DuplicateViewKey);

    EXPECT_EQ(scene().objectCount(), objects);
    EXPECT_EQ(factory.FindView("menu"), &menu);
    EXPECT_EQ(trace, (std::vector<std::string>{"initialize menu"}));
}

TEST_F(ViewFactoryTest, AKeyNoTemplateHasFailsAndMakesNothing) {
    const std::size_t objects = scene().objectCount();
    EXPECT_THROW(factory.CreateView("settings"), ViewSetUpError);
    EXPECT_EQ(scene().objectCount(), objects);
}

TEST_F(ViewFactoryTest, DestroyingAViewFreesItsKeyForANewOne) {
    // A handle can still be asked about its view after the view is destroyed, which a reference
    // could not.
    auto first = factory.CreateView("menu").GetHandle<View>();
    factory.DestroyView("menu");
    EXPECT_EQ(factory.FindView("menu"), nullptr);

    View& second = factory.CreateView("menu");
    Step();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(factory.FindView("menu"), &second);
}

TEST_F(ViewFactoryTest, DestroyingAKeyNeverCreatedDoesNothing) {
    View& shop = factory.CreateView("shop");
    factory.DestroyView("menu");
    Step();
    EXPECT_EQ(factory.FindView("shop"), &shop);
}

TEST_F(ViewFactoryTest, AViewDestroyedElsewhereFreesItsKey) {
    View& menu = factory.CreateView("menu");
    // This bypasses the factory, which must still report the key as free, with no frame in
    // between.
    scene().Destroy(menu.gameObject());
    EXPECT_EQ(factory.FindView("menu"), nullptr);
    EXPECT_NO_THROW(factory.CreateView("menu"));
}

}  // namespace
