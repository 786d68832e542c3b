/*
 * Checks where a layout group puts its children, by adding items under a padded column and reading
 * their rectangles on the screen. The fixture builds one 200 by 400 column with its group, and
 * each test adds items, changes the group or its children, then compares bounds. Most checks use
 * worldBounds(), which brings the layout up to date when asked; the last reads the Transform, so
 * it needs Step() to run the frame's pass.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "support/UIFixture.h"

namespace {

using Platform::Rect;
using Platform::UI::ChildAlignment;
using Platform::UI::LayoutAxis;
using Platform::UI::LayoutGroup;
using Platform::UI::RectTransform;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutGroupTest : public Support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        column = &MakeRect("column", MakeCanvas().gameObject(), {100, 100, 200, 400});
        group = &column->AddComponent<LayoutGroup>();
        // Left, right, top, bottom: children start at x 110, end by 290 and hang from 500 - 20 =
        // 480.
        group->SetPadding({10, 10, 20, 0});
        group->SetSpacing(5);
    }

    RectTransform& Item(float width, float height) {
        return RectTransform::Ensure(MakeRect("item", *column, {0, 0, width, height}));
    }

    Platform::GameObject* column = nullptr;
    LayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, AColumnStacksItsChildrenFromTheTop) {
    auto& a = Item(50, 100);
    auto& b = Item(80, 60);
    ExpectRect(a.worldBounds(), {110, 380, 50, 100});  // top at 500 - 20
    ExpectRect(b.worldBounds(), {110, 315, 80, 60});   // 5 below a
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
    auto& a = Item(50, 100);
    auto& b = Item(80, 60);
    a.gameObject().SetActive(false);
    // 480 - 60 = 420: the inactive sibling leaves neither its height nor its spacing behind.
    ExpectRect(b.worldBounds(), {110, 420, 80, 60});
}

TEST_F(LayoutGroupTest, ChildrenAreAlignedAcrossTheAxis) {
    auto& a = Item(80, 60);
    group->SetChildAlignment(ChildAlignment::Center);
    // The padding leaves 200 - 20 = 180 across, so 100 are spare and half of them goes on the
    // left: x is 160.
    EXPECT_NEAR(a.worldBounds().x, 100 + 10 + (180 - 80) / 2.0f, 1e-3f);
    group->SetChildAlignment(ChildAlignment::End);
    EXPECT_NEAR(a.worldBounds().x, 290 - 80, 1e-3f);
}

TEST_F(LayoutGroupTest, ARowLinesChildrenUpFromTheLeft) {
    group->SetAxis(LayoutAxis::Horizontal);
    auto& a = Item(50, 100);
    auto& b = Item(30, 60);
    ExpectRect(a.worldBounds(), {110, 380, 50, 100});
    // x is 110 + 50 + 5. Both items hang from the top at 480, so the shorter one starts higher, at
    // 420.
    ExpectRect(b.worldBounds(), {165, 420, 30, 60});
}

TEST_F(LayoutGroupTest, ADisabledGroupLeavesChildrenWhereTheyAre) {
    auto& a = Item(50, 100);
    // Disabled before the move; an enabled group would put the child back at (110, 380).
    group->SetEnabled(false);
    a.SetAnchoredPosition({0, 0});
    ExpectRect(a.worldBounds(), {100, 100, 50, 100});
}

TEST_F(LayoutGroupTest, TheFramesLayoutPassMovesAChildWhenASiblingBeforeItGrows) {
    auto& a = Item(50, 100);
    auto& b = Item(80, 60);
    // Settles the first layout, so that the second pass has only a's growth to react to.
    Step();
    a.SetSizeDelta({50, 150});  // lays out `a` alone
    Step();
    // Read from the Transform, which no query lays out: only the frame's pass
    // can have put b's pivot (its lower left) 5 below a's new bottom (480 - 150).
    const Platform::Vec3 pivot = b.transform().position();
    EXPECT_NEAR(pivot.x, 110, 1e-3f);
    EXPECT_NEAR(pivot.y, 480 - 150 - 5 - 60, 1e-3f);
}

}  // namespace
