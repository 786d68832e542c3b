/*
 * Checks the rectangle helpers of CommonExtensions on UI rectangles laid out under a real canvas.
 * The fixture makes the canvas once per test, and Place puts a rectangle of a given position and
 * size under it. The tests then compare its world rectangle, its centre and its containment with
 * numbers worked out by hand. Rectangles are written as left, bottom, width and height.
 */
#include <gtest/gtest.h>

#include "framework/core/extensions/CommonExtensions.h"
#include "platform/ui/RectTransform.h"
#include "support/UIFixture.h"

namespace {

using Modules::Common::Extensions::CommonExtensions;
using Platform::Rect;
using Platform::UI::RectTransform;

// Rectangles placed in screen pixels under a root overlay canvas, where world
// space is the screen.
class ScreenRectanglesTest : public Support::UITest {
protected:
    RectTransform& Place(Rect area) {
        return *MakeRect("Rect", canvas.gameObject(), area).GetComponent<RectTransform>();
    }

    Platform::UI::Canvas& canvas = MakeCanvas();
};

TEST_F(ScreenRectanglesTest, TheWorldRectRunsFromTheBottomLeftToTheTopRightCorner) {
    EXPECT_EQ(CommonExtensions::GetWorldRect(Place({10, 20, 100, 50})), (Rect{10, 20, 100, 50}));
}

TEST_F(ScreenRectanglesTest, TheWorldRectFollowsTheCanvasScale) {
    // At a scale of 2 the 100 by 50 rectangle covers 200 by 100 in the world. The layout is
    // updated first so that the rectangle is measured with the new scale.
    canvas.SetConstantPixelSize(2.0f);
    canvas.UpdateLayout();
    const Rect world = CommonExtensions::GetWorldRect(Place({10, 20, 100, 50}));
    EXPECT_FLOAT_EQ(world.width, 200.0f);
    EXPECT_FLOAT_EQ(world.height, 100.0f);
}

TEST_F(ScreenRectanglesTest, TheWorldPositionIsTheCentreBetweenTheDiagonalCorners) {
    RectTransform& rect = Place({10, 20, 100, 50});
    rect.transform().SetLocalPosition(
        {rect.transform().localPosition().x, rect.transform().localPosition().y, 4});
    // The centre is 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45; the depth of 4 set above must come
    // through unchanged.
    EXPECT_EQ(CommonExtensions::GetWorldPosition(rect), (Platform::Vec3{60, 45, 4}));
}

TEST_F(ScreenRectanglesTest, FullyContainsCountsTouchingEdgesAsEnclosed) {
    struct Case {
        Rect inner;
        bool contained;
    };
    // An inner rectangle may end exactly on the outer edge: 50 + 50 = 100 passes, while 60 + 50 =
    // 110 does not. The failing cases stick out on the right, left, top, bottom and on all sides.
    const Case cases[] = {
        {{0, 0, 100, 100}, true},  {{0, 0, 50, 50}, true},    {{50, 50, 50, 50}, true},
        {{10, 10, 20, 20}, true},  {{60, 10, 50, 10}, false}, {{-1, 0, 10, 10}, false},
        {{10, 95, 10, 10}, false}, {{10, -5, 10, 10}, false}, {{-10, -10, 120, 120}, false},
    };
    RectTransform& outer = Place({0, 0, 100, 100});
    for (const auto& [inner, contained] : cases) {
        EXPECT_EQ(CommonExtensions::FullyContains(outer, Place(inner)), contained)
            << inner.x << ", " << inner.y << ", " << inner.width << " x " << inner.height;
    }
}

TEST_F(ScreenRectanglesTest, ARectangleFullyContainsItself) {
    // Fractions that a float cannot hold exactly, so the edges carry rounding errors and must
    // still compare as touching.
    RectTransform& rect = Place({13.3f, 7.7f, 99.1f, 41.9f});
    EXPECT_TRUE(CommonExtensions::FullyContains(rect, rect));
}

}  // namespace
