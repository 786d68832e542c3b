/*
 * Checks how a rect is fitted to the part of the screen that is free of notches and insets. A
 * table runs the static Fit over screens and types with the metrics passed in, and the later tests
 * let the component do the same in its first frame, taking the size from the Screen and the scale
 * from a canvas. All of them start from one strip with known anchors, pivot and size, so whatever
 * a fit must leave alone can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/windows/SafeArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"

namespace {

using Modules::UI::Windows::SafeArea;
using Modules::UI::Windows::ScreenMetrics;
using Type = SafeArea::SafeAreaType;
using Platform::Vec2;

// A strip 120 canvas units high, anchored across the middle of its parent.
constexpr Vec2 kMin{0.2f, 0.5f};
// The y matches that of the lower anchor, so the strip's height comes from its size delta alone.
constexpr Vec2 kMax{0.8f, 0.5f};
constexpr Vec2 kPivot{0.5f, 0.5f};
constexpr Vec2 kSize{300.0f, 120.0f};
constexpr float kScale = 2.0f;  // the strip is 240 pixels high

// The four values of a rect that a fit may change, used for what is expected afterwards.
struct Fitted {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
};
// Exactly what MakeStrip sets, for screens on which no fit takes place.
constexpr Fitted kUntouched{kMin, kMax, kPivot, kSize};

struct Case {
    const char* screen;
    // Screen width and height in pixels, then the safe area as x, y, width and height, with y
    // counted from the bottom: a notch at the top shortens the height to 1900, while a bottom
    // inset starts at 100.
    ScreenMetrics metrics;
    Type type;
    // Edges are shares of the screen. The strip takes 120 * 2 / 2000 = 0.12 of the height. With a
    // top notch the safe area ends at 1900 / 2000 = 0.95, so Top puts the lower anchor at 0.95 -
    // 0.12 = 0.83. With a bottom inset it starts at 100 / 2000 = 0.05, so Bottom puts the upper
    // anchor at 0.05 + 0.12 = 0.17. None takes the safe area's edges as anchors and keeps pivot
    // and size.
    Fitted expected;
};

// Screens 1000 x 2000 pixels unless said otherwise.
const Case kCases[] = {
    {"full screen", {1000, 2000, {0, 0, 1000, 2000}}, Type::None, {{0, 0}, {1, 1}, kPivot, kSize}},
    {"full screen", {1000, 2000, {0, 0, 1000, 2000}}, Type::Top, {{0.2f, 0.88f}, kMax, {0.5f, 1}, {0, 0}}},
    {"full screen", {1000, 2000, {0, 0, 1000, 2000}}, Type::Bottom, {kMin, {0.8f, 0.12f}, {0.5f, 0}, {0, 0}}},
    {"notch top", {1000, 2000, {0, 0, 1000, 1900}}, Type::None, {{0, 0}, {1, 0.95f}, kPivot, kSize}},
    {"notch top", {1000, 2000, {0, 0, 1000, 1900}}, Type::Top, {{0.2f, 0.83f}, kMax, {0.5f, 1}, {0, 0}}},
    {"notch top", {1000, 2000, {0, 0, 1000, 1900}}, Type::Bottom, {kMin, {0.8f, 0.12f}, {0.5f, 0}, {0, 0}}},
    {"inset bottom", {1000, 2000, {0, 100, 1000, 1900}}, Type::None, {{0, 0.05f}, {1, 1}, kPivot, kSize}},
    {"inset bottom", {1000, 2000, {0, 100, 1000, 1900}}, Type::Top, {{0.2f, 0.88f}, kMax, {0.5f, 1}, {0, 0}}},
    {"inset bottom",
     {1000, 2000, {0, 100, 1000, 1900}},
     Type::Bottom,
     {kMin, {0.8f, 0.17f}, {0.5f, 0}, {0, 0}}},
    {"side insets", {1000, 2000, {50, 0, 900, 2000}}, Type::None, {{0.05f, 0}, {0.95f, 1}, kPivot, kSize}},
    {"zero size", {0, 0, {0, 0, 0, 0}}, Type::None, kUntouched},
    {"zero size", {0, 0, {0, 0, 0, 0}}, Type::Top, kUntouched},
    {"zero size", {0, 0, {0, 0, 0, 0}}, Type::Bottom, kUntouched},
    {"zero height", {1000, 0, {0, 0, 1000, 0}}, Type::None, kUntouched},
};

// The anchors come from float divisions and differences, so they are compared with a small
// tolerance.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

class SafeAreaTest : public Support::UITest {
protected:
    // The strip, under a root canvas that scales by kScale.
    Platform::UI::RectTransform& MakeStrip() {
        canvas.SetConstantPixelSize(kScale);
        // The strip hangs under the canvas, which lets a component without an assigned canvas find
        // the scale from the strip.
        auto& rect = Platform::UI::RectTransform::Ensure(scene().CreateObject("Strip", &canvas.transform()));
        rect.SetAnchors(kMin, kMax);
        rect.SetPivot(kPivot);
        rect.SetSizeDelta(kSize);
        return rect;
    }

    Platform::UI::Canvas& canvas = MakeCanvas();
};

TEST_F(SafeAreaTest, FitsEachTypeToEachScreenAndLeavesTheRectAloneOnAScreenWithoutSize) {
    for (const Case& c : kCases) {
        const std::string what = std::string(c.screen) + ", type " + std::to_string(static_cast<int>(c.type));
        // Fit changes the rect in place, so each case needs a fresh strip.
        auto& rect = MakeStrip();
        const bool fitted = SafeArea::Fit(c.type, c.metrics, rect, kScale);

        // One missing dimension is enough to refuse: the 1000 by 0 screen must give false and
        // leave the rect as it was.
        EXPECT_EQ(fitted, c.metrics.width > 0 && c.metrics.height > 0) << what;
        ExpectNear(rect.anchorMin(), c.expected.anchorMin, what + ": lower anchor");
        ExpectNear(rect.anchorMax(), c.expected.anchorMax, what + ": upper anchor");
        ExpectNear(rect.pivot(), c.expected.pivot, what + ": pivot");
        ExpectNear(rect.sizeDelta(), c.expected.sizeDelta, what + ": size delta");
    }
}

TEST_F(SafeAreaTest, TheComponentFitsOnceInItsFirstFrameFromTheScreenAndItsCanvasScale) {
    Platform::UI::Screen::SetSize(1000, 2000);
    Platform::UI::Screen::SetSafeArea({0, 0, 1000, 1900});
    auto& rect = MakeStrip();
    auto& safeArea = scene().CreateObject("Safe area").AddComponent<SafeArea>();
    safeArea.canvas = canvas.GetHandle<Platform::UI::Canvas>();
    safeArea.canvasRect = rect.GetHandle<Platform::UI::RectTransform>();
    safeArea.SetType(Type::Top);
    EXPECT_EQ(rect.anchorMin(), kMin) << "nothing happens before the first frame";

    Step();
    ExpectNear(rect.anchorMin(), {0.2f, 0.83f}, "after the first frame");

    // A second fit would move the anchor to 1500 / 2000 - 0.12 = 0.63, so the unchanged 0.83 shows
    // that the component fits only once.
    Platform::UI::Screen::SetSafeArea({0, 0, 1000, 1500});
    Step(2);
    ExpectNear(rect.anchorMin(), {0.2f, 0.83f}, "a later change of the screen");
}

TEST_F(SafeAreaTest, WithoutAnAssignedCanvasTheStripsOwnCanvasGivesTheScale) {
    Platform::UI::Screen::SetSize(1000, 2000);
    auto& rect = MakeStrip();
    auto& safeArea = scene().CreateObject("Safe area").AddComponent<SafeArea>();
    safeArea.canvasRect = rect.GetHandle<Platform::UI::RectTransform>();
    safeArea.SetType(Type::Bottom);
    Step();
    // The value depends on the strip's own canvas: 120 * 2 / 2000 = 0.12, where a scale of 1 would
    // give 0.06.
    ExpectNear(rect.anchorMax(), {0.8f, 0.12f}, "upper anchor");
}

TEST_F(SafeAreaTest, AMissingOrDestroyedRectIsLoggedAndNothingChanges) {
    Testing::LogCapture log;
    auto& rect = MakeStrip();
    auto& unassigned = scene().CreateObject("Unassigned").AddComponent<SafeArea>();
    unassigned.SetType(Type::None);
    auto& orphaned = scene().CreateObject("Orphaned").AddComponent<SafeArea>();
    auto& doomed = MakeStrip();
    orphaned.canvasRect = doomed.GetHandle<Platform::UI::RectTransform>();
    // Destroyed before the first frame, so the component meets a handle that was assigned but no
    // longer leads to a rect.
    scene().Destroy(doomed.gameObject());

    Step();

    // One message for each component: a rect that was never assigned and one that has been
    // destroyed are reported alike.
    EXPECT_EQ(log.AtLeast(Platform::LogLevel::Error),
              (std::vector<std::string>{"Canvas RectTransform is not assigned.",
                                        "Canvas RectTransform is not assigned."}));
    EXPECT_EQ(rect.anchorMin(), kMin);
    EXPECT_EQ(rect.anchorMax(), kMax);
}

}  // namespace
