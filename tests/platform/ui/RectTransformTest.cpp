/*
 * Checks how anchors, pivot, size and offset become a rectangle on the screen, and how canvases
 * supply the area that rectangles are laid out in. Tests build a canvas and children, change one
 * input such as the screen size, scale factor, render mode or Transform, and compare world bounds
 * or corners. Queries on a rectangle or canvas reflect the change at once, while the Transforms
 * themselves are moved by the frame's pass in Step(). Data also flows back: moving a Transform
 * changes the anchored position.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/UIFixture.h"

namespace {

using Platform::Rect;
using Platform::Vec2;
using Platform::Vec3;
using Platform::UI::RectTransform;
using Platform::UI::Screen;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Compares x and y only; a wrong z goes unnoticed here.
void ExpectPoint(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One placement and its expected result. The size is the anchor span times the parent's size, plus
// sizeDelta; the pivot sits at the anchor point plus anchoredPosition. For "top-right" the pivot
// is at (540 - 10, 960 - 20), and taking off the full 100 by 50 gives (430, 890). For "stretched
// with insets" the width is 540 - 20 = 520, centred, so x is 10.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedOnScreen;
};

class RectTransformTest : public Support::UITest {
protected:
    // The child keeps its default rectangle: anchors and pivot at the centre and a size of 100 by
    // 100, which several tests below count on.
    RectTransform& Child(Platform::GameObject& parent) {
        return RectTransform::Ensure(scene().CreateObject("child", &parent.transform()));
    }
};

TEST_F(RectTransformTest, AnchorsPivotSizeAndOffsetPlaceTheRectangleOnTheScreen) {
    // The screen is 540 x 960 pixels; the canvas covers it at scale 1.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {430, 890, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 520, 920}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {0, 860, 540, 100}},
        {"centred pivot at a corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {5, 5},
         {275, 485, 100, 50}},
    };
    auto& canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = Child(canvas.gameObject());
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect.worldBounds(), c.expectedOnScreen);
        // Read after the bounds, to show that laying out doesn't write a different offset back.
        EXPECT_NEAR(rect.anchoredPosition().x, c.anchoredPosition.x, 1e-4f);
        EXPECT_NEAR(rect.anchoredPosition().y, c.anchoredPosition.y, 1e-4f);
    }
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    auto& canvas = MakeCanvas();
    auto& rect = RectTransform::Ensure(MakeRect("r", canvas.gameObject(), {10, 20, 100, 50}));
    // The order matters to callers that index the corners: it starts at the lower left and runs
    // clockwise.
    std::array<Vec3, 4> corners;
    rect.GetWorldCorners(corners);
    ExpectPoint(corners[0], {10, 20, 0});
    ExpectPoint(corners[1], {10, 70, 0});
    ExpectPoint(corners[2], {110, 70, 0});
    ExpectPoint(corners[3], {110, 20, 0});
}

TEST_F(RectTransformTest, WorldCornersFollowATurnedAndScaledParent) {
    auto& canvas = MakeCanvas();
    auto& parent = MakeRect("parent", canvas.gameObject(), {100, 100, 200, 200});
    // Rotation is in degrees, counterclockwise. The child's upper-left corner (0, 20) is scaled to
    // (0, 40), turned to (-40, 0) and added to the pivot at (100, 100), which gives (60, 100).
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    auto& rect = RectTransform::Ensure(MakeRect("r", parent, {0, 0, 10, 20}));
    std::array<Vec3, 4> corners;
    rect.GetWorldCorners(corners);
    // The parent's pivot (its lower-left corner at 100, 100) stays; its x axis now points up.
    ExpectPoint(corners[0], {100, 100, 0});
    ExpectPoint(corners[1], {60, 100, 0});
    ExpectPoint(corners[2], {60, 120, 0});
    ExpectPoint(corners[3], {100, 120, 0});
}

TEST_F(RectTransformTest, TheCanvasScaleFactorTurnsCanvasUnitsIntoPixels) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleFactor(2);
    // 540 / 2 by 960 / 2: a larger factor leaves fewer canvas units on the same screen.
    EXPECT_EQ(canvas.canvasSize(), (Vec2{270, 480}));
    auto& rect = RectTransform::Ensure(MakeRect("r", canvas.gameObject(), {10, 10, 100, 50}));
    ExpectRect(rect.worldBounds(), {20, 20, 200, 100});

    canvas.SetScaleFactor(0);  // refused
    canvas.SetScaleFactor(-1);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
}

TEST_F(RectTransformTest, ScalingWithTheScreenKeepsTheReferenceLayout) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleWithScreenSize({540, 960}, 0.5f);
    Screen::SetSize(1080, 1920);
    // The new factor is there without a Step() after the resize.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    EXPECT_EQ(canvas.canvasSize(), (Vec2{540, 960}));
    Screen::SetSize(1080, 960);  // twice as wide, as high: matched halfway
    // The width ratio is 2 and the height ratio 1. Halfway is their geometric mean, the square
    // root of 2, and not the average 1.5.
    EXPECT_NEAR(canvas.scaleFactor(), 1.41421f, 1e-4f);
}

TEST_F(RectTransformTest, AScreenResizeCarriesChildrenAlongByTheirAnchors) {
    auto& canvas = MakeCanvas();
    auto& corner = Child(canvas.gameObject());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 50});
    corner.SetAnchoredPosition({-10, -10});
    auto& stretched = Child(canvas.gameObject());
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({0, 0});

    Screen::SetSize(1080, 1920);
    // The frame's layout pass moves the Transforms themselves, for code that reads them.
    Step();
    // The pivot is the upper-right corner, so the Transform sits there: 1080 - 10 and 1920 - 10.
    ExpectPoint(corner.transform().position(), {1070, 1910, 0});
    ExpectRect(corner.worldBounds(), {970, 1860, 100, 50});
    ExpectRect(stretched.worldBounds(), {0, 0, 1080, 1920});
}

TEST_F(RectTransformTest, AMoveOfTheTransformBecomesAChangeOfTheAnchoredPosition) {
    auto& canvas = MakeCanvas();
    auto& rect = Child(canvas.gameObject());
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -100});

    Vec3 local = rect.transform().localPosition();
    rect.transform().SetLocalPosition({local.x, local.y + 30, local.z});  // as a tween would
    // -100 + 30 = -70: the move is taken over as an offset from the anchor, not undone by the next
    // layout.
    EXPECT_NEAR(rect.anchoredPosition().y, -70, 1e-4f);

    // The moved rectangle still hangs from the top edge when the screen grows.
    Screen::SetSize(540, 1000);
    // The default height is 100 with a centred pivot, so adding 50 to the lower edge gives the
    // pivot, 70 below the new top.
    EXPECT_NEAR(rect.worldBounds().y + 50, 1000 - 70, 1e-3f);
}

TEST_F(RectTransformTest, SettingAWorldPositionPlacesThePivotThere) {
    auto& canvas = MakeCanvas();
    auto& rect = Child(canvas.gameObject());
    rect.transform().SetPosition({100, 200, 0});
    ExpectRect(rect.worldBounds(), {50, 150, 100, 100});
    // The default anchors lie at the screen's centre, x 270, so a pivot at 100 is an offset of
    // -170.
    EXPECT_NEAR(rect.anchoredPosition().x, 100 - 270, 1e-3f);
}

TEST_F(RectTransformTest, APlaceGivenBeforeTheRectangleWasAddedIsKept) {
    auto& canvas = MakeCanvas();
    auto& object = scene().CreateObject("from template", &canvas.transform());
    // Set before the rectangle exists. Anchors and pivots are centred, so the local position and
    // the anchored position are the same numbers, and adding the component must not reset them.
    object.transform().SetLocalPosition({-100, 40, 0});
    auto& rect = RectTransform::Ensure(object);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{-100, 40}));
}

TEST_F(RectTransformTest, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRectangle) {
    auto& canvas = MakeCanvas();
    auto& rect = Child(canvas.gameObject());
    rect.SetSizeDelta({100, 100});
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, 0}));
    // The pivot stays at the centre (270, 480) and becomes the lower-left corner; with the centred
    // pivot the rectangle began at (220, 430).
    ExpectRect(rect.worldBounds(), {270, 480, 100, 100});
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchorsAndAdjustsTheSizeDelta) {
    auto& canvas = MakeCanvas();
    auto& rect = Child(canvas.gameObject());
    rect.SetAnchors({0, 0}, {0.5f, 1});
    rect.SetSize({300, 100});
    EXPECT_EQ(rect.size(), (Vec2{300, 100}));
    // The anchors span 270 by 960, so the size delta holds the rest: 300 - 270 = 30 and 100 - 960
    // = -860. A negative value is normal for stretched anchors.
    EXPECT_EQ(rect.sizeDelta(), (Vec2{30, -860}));
}

TEST_F(RectTransformTest, ARootCanvasUnderAMovedObjectStillCoversTheScreen) {
    auto& holder = scene().CreateObject("holder");
    // Offset and scale would shift and triple the canvas if it followed its parent; a root canvas
    // in screen space has to cancel both.
    holder.transform().SetLocalPosition({-500, 300, 0});
    holder.transform().SetLocalScale({3, 3, 1});
    auto& canvasObject = scene().CreateObject("canvas", &holder.transform());
    auto& canvas = canvasObject.AddComponent<Platform::UI::Canvas>();
    ExpectRect(canvas.rectTransform().worldBounds(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, ACanvasAddedOrDestroyedLaterTakesOrGivesBackTheRectangle) {
    auto& object = scene().CreateObject("panel");
    auto& rect = RectTransform::Ensure(object);
    rect.SetSizeDelta({40, 20});
    rect.transform().SetLocalPosition({100, 100, 0});
    ExpectRect(rect.worldBounds(), {80, 90, 40, 20});  // measured, with no canvas yet

    auto& canvas = object.AddComponent<Platform::UI::Canvas>();
    // The size and position set above are overridden: the canvas now drives this rectangle.
    ExpectRect(rect.worldBounds(), {0, 0, 540, 960});

    scene().Destroy(canvas);
    // Lets the frame complete the destruction before the rectangle is used on its own again.
    Step();
    // Set anew, since the canvas had stretched the rectangle over the screen; what counts is that
    // the values now hold.
    rect.SetSizeDelta({40, 20});
    rect.transform().SetLocalPosition({100, 100, 0});
    ExpectRect(rect.worldBounds(), {80, 90, 40, 20});
}

struct FixedCamera : Platform::Component, Platform::UI::ICanvasCamera {
    // Two pixels per world unit, the screen's centre at the world's origin.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const override {
        // Maps pixel (0, 0) to (-135, -240) and (540, 960) to (135, 240), so the screen is 270 by
        // 480 world units.
        return {(pixel.x - 270) / 2, (pixel.y - 480) / 2, 0};
    }
};

TEST_F(RectTransformTest, ACameraCanvasLiesWhereItsCameraSeesTheScreen) {
    auto& camera = scene().CreateObject("camera").AddComponent<FixedCamera>();
    auto& canvas = MakeCanvas();
    canvas.SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
    // Passed as a handle, not a pointer; the end of the test destroys the camera and expects the
    // canvas to notice.
    canvas.SetWorldCamera(camera.GetHandle<Platform::UI::ICanvasCamera>());
    ExpectRect(canvas.rectTransform().worldBounds(), {-135, -240, 270, 480});
    EXPECT_EQ(canvas.ScreenToCanvasWorld({540, 960}), (Vec2{135, 240}));

    // Without its camera it falls back to screen pixels.
    scene().Destroy(camera.gameObject());
    Step();
    ExpectRect(canvas.rectTransform().worldBounds(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, AWorldSpaceCanvasIsSizedByItsOwnRectangle) {
    auto& canvas = MakeCanvas();
    canvas.SetRenderMode(Platform::UI::RenderMode::WorldSpace);
    auto& rect = canvas.rectTransform();
    rect.SetSizeDelta({4, 2});
    rect.transform().SetLocalPosition({10, 10, 0});
    // The centred pivot is at (10, 10), so half of 4 by 2 comes off: (8, 9). The screen size plays
    // no part.
    ExpectRect(rect.worldBounds(), {8, 9, 4, 2});
    // A world-space canvas has no fixed mapping from pixels, so the optional result is empty.
    EXPECT_FALSE(canvas.ScreenToCanvasWorld({1, 1}).has_value());
}

}  // namespace
