/*
 * Checks which widget a pointer press reaches and when it becomes a click. Tap and the separate
 * PointerDown and PointerUp go by position, so canvas order, sibling order, visibility and shape
 * decide the target; Click and ClickByName address a widget directly. Buttons built by the fixture
 * write their names to `clicks`, which shows who was clicked and in what order. The boolean
 * results tell whether the UI took the input. The last test reads the draw order itself, from back
 * to front.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Text.h"
#include "support/UIFixture.h"

namespace {

using Platform::Vec2;
using Platform::UI::Button;
using Platform::UI::Canvas;
using Platform::UI::Graphic;
using Platform::UI::Image;

class EventSystemTest : public Support::UITest {
protected:
    // A button that records its clicks under `name`.
    Button& RecordingButton(const std::string& name, Platform::GameObject& parent, Platform::Rect area) {
        auto& button = MakeWidget<Button>(name, parent, area);
        // The name is captured by copy because the parameter is often a temporary string made from
        // a literal, which is gone by the time of the click.
        connections.push_back(button.onClick.Connect([this, name] { clicks.push_back(name); }));
        return button;
    }

    std::vector<std::string> clicks;
    std::vector<Platform::Connection> connections;
};

TEST_F(EventSystemTest, ATapClicksTheButtonUnderIt) {
    auto& canvas = MakeCanvas();
    RecordingButton("left", canvas.gameObject(), {0, 0, 100, 100});
    RecordingButton("right", canvas.gameObject(), {200, 0, 100, 100});

    EXPECT_TRUE(events.Tap(scene(), {250, 50}));
    EXPECT_FALSE(events.Tap(scene(), {150, 50}));  // nothing there: the world may have it
    EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
}

TEST_F(EventSystemTest, AClickHandlerThatThrowsEndsOnlyItsOwnTap) {
    auto& canvas = MakeCanvas();
    auto& broken = MakeWidget<Button>("broken", canvas.gameObject(), {0, 0, 100, 100});
    // The handler is kept in a named local so that the connection lasts through the tap.
    const Platform::Connection handler = broken.onClick.Connect([] { throw std::runtime_error("bad tap"); });
    RecordingButton("right", canvas.gameObject(), {200, 0, 100, 100});

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(events.Tap(scene(), {50, 50}));
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("Button"), std::string::npos) << reported;
    EXPECT_NE(reported.find("bad tap"), std::string::npos) << reported;
    // The exception is caught inside the tap and counted as one failure, so the caller sees
    // neither a throw nor a broken event system: the next tap works as usual.
    EXPECT_EQ(engine.frameFailureCount(), 1u);

    events.Tap(scene(), {250, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
}

TEST_F(EventSystemTest, TheTopmostTargetIsFoundByCanvasOrderThenSiblingOrder) {
    auto& low = MakeCanvas("low", 0);
    auto& high = MakeCanvas("high", 5);
    RecordingButton("high first", high.gameObject(), {0, 0, 100, 100});
    RecordingButton("low last", low.gameObject(), {0, 0, 100, 100});
    auto& later = MakeCanvas("later, same order as low", 0);
    RecordingButton("later", later.gameObject(), {300, 0, 100, 100});
    RecordingButton("earlier sibling", low.gameObject(), {300, 0, 100, 100});
    RecordingButton("later sibling", low.gameObject(), {300, 0, 100, 100});

    // At (50, 50) the higher canvas order wins although the other button was added later. At (350,
    // 50) both canvases have order 0, so the canvas made later wins, even over siblings added
    // after its own button.
    events.Tap(scene(), {50, 50});
    events.Tap(scene(), {350, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"high first", "later"}));

    clicks.clear();
    // With that canvas out of the way, the two overlapping siblings remain and the later one is on
    // top.
    later.SetEnabled(false);
    events.Tap(scene(), {350, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"later sibling"}));
}

TEST_F(EventSystemTest, OverlayCanvasesAreAboveCameraCanvasesWhateverTheirOrder) {
    auto& camera = MakeCanvas("camera", 100);
    camera.SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
    // The sorting orders are set against the expected result: by number alone the camera canvas,
    // at 100, would win over -100.
    auto& overlay = MakeCanvas("overlay", -100);
    RecordingButton("camera", camera.gameObject(), {0, 0, 100, 100});
    RecordingButton("overlay", overlay.gameObject(), {0, 0, 100, 100});
    events.Tap(scene(), {50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"overlay"}));
}

TEST_F(EventSystemTest, WhatCannotBeHitLetsThePressThroughToWhatIsBelow) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*hide)(Platform::GameObject& cover);
    };
    const Case cases[] = {
        {"not a raycast target",
         [](Platform::GameObject& cover) { cover.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"inactive object", [](Platform::GameObject& cover) { cover.SetActive(false); }},
        {"disabled graphic",
         [](Platform::GameObject& cover) { cover.GetComponent<Image>()->SetEnabled(false); }},
        {"destroyed this frame", [](Platform::GameObject& cover) { cover.scene().Destroy(cover); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        auto& canvas = MakeCanvas();
        RecordingButton("below", canvas.gameObject(), {0, 0, 100, 100});
        auto& cover = RecordingButton("cover", canvas.gameObject(), {0, 0, 100, 100}).gameObject();
        c.hide(cover);
        // No frame runs between hiding and tapping. For the destroyed cover this means that the
        // hit test must already pass over it in the frame of its destruction.
        events.Tap(scene(), {50, 50});
        EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
        // Clears the canvas away, with a frame for the removal to take effect, so that the buttons
        // of one case cannot cover or catch the tap of the next.
        scene().Destroy(canvas.gameObject());
        Step();
    }
}

TEST_F(EventSystemTest, ANonInteractableButtonIgnoresTheTapAndStillCoversWhatIsBelow) {
    auto& canvas = MakeCanvas();
    RecordingButton("below", canvas.gameObject(), {0, 0, 100, 100});
    auto& cover = RecordingButton("cover", canvas.gameObject(), {0, 0, 100, 100});
    cover.SetInteractable(false);
    // The tap is reported as taken although nothing is clicked. This keeps it from reaching the
    // button below or the world behind the UI.
    EXPECT_TRUE(events.Tap(scene(), {50, 50}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events.Click(cover));

    cover.SetEnabled(false);  // a disabled button component: visible, ignores presses
    EXPECT_FALSE(events.Click(cover));
    events.Tap(scene(), {50, 50});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, APressOnALabelInsideAButtonClicksTheButton) {
    auto& canvas = MakeCanvas();
    auto& button = RecordingButton("button", canvas.gameObject(), {0, 0, 200, 100});
    auto& label = MakeRect("label", button.gameObject(), {10, 10, 50, 50});
    label.AddComponent<Platform::UI::Text>().SetText("Buy");
    // The point lies on the label, which is drawn over its parent. A label handles no clicks, so
    // the press has to be passed up to the button that holds it.
    events.Tap(scene(), {20, 20});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedButtonIsNoClick) {
    auto& canvas = MakeCanvas();
    RecordingButton("a", canvas.gameObject(), {0, 0, 100, 100});
    RecordingButton("b", canvas.gameObject(), {200, 0, 100, 100});
    events.PointerDown(scene(), {50, 50});
    // A click needs press and release on the same button, so neither `a` nor `b` gets one. This
    // release also uses up the press, which is why returning to `a` afterwards does nothing.
    EXPECT_FALSE(events.PointerUp(scene(), {250, 50}));
    EXPECT_FALSE(events.PointerUp(scene(), {50, 50}));  // no press left
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, TurnedRectanglesAreHitByTheirTrueShape) {
    auto& canvas = MakeCanvas();
    auto& button = RecordingButton("diamond", canvas.gameObject(), {0, 0, 100, 100});
    auto& rect = *button.gameObject().GetComponent<Platform::UI::RectTransform>();
    // The pivot moves to the centre first, so the position below places the centre at (200, 200)
    // and the rotation turns the button on the spot.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({200, 200});
    button.transform().SetLocalRotation(45);
    // Turned by 45 degrees, the square reaches 50 x 1.414 = 70.7 from its centre along each axis.
    // A point is inside while its x and y distances add up to less than that: 45 + 45 = 90 is
    // outside, 65 + 0 is inside.
    events.Tap(scene(), {200 + 45, 200 + 45});  // inside the square's corner, outside the diamond
    EXPECT_TRUE(clicks.empty());
    events.Tap(scene(), {200 + 65, 200});  // outside the square, inside the diamond's point
    EXPECT_EQ(clicks, (std::vector<std::string>{"diamond"}));
}

TEST_F(EventSystemTest, HiddenCanvasesHideTheirWidgetsFromClicks) {
    auto& window = MakeCanvas("window");
    auto& button = RecordingButton("Store", window.gameObject(), {0, 0, 100, 100});
    window.SetEnabled(false);  // a closed window
    // Addressing the button directly does not get round a hidden canvas, although the button
    // itself is still enabled.
    EXPECT_FALSE(events.Click(button));
    EXPECT_FALSE(events.ClickByName(scene(), "Store"));
    window.SetEnabled(true);
    EXPECT_TRUE(events.ClickByName(scene(), "Store"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Store"}));
}

TEST_F(EventSystemTest, ClickByNameClicksTheFirstObjectOfThatNameThatTakesIt) {
    auto& canvas = MakeCanvas();
    auto& first = RecordingButton("Card", canvas.gameObject(), {0, 0, 100, 100});
    // The first match refuses the click, so the search by name must go on to the next object
    // instead of stopping there.
    first.SetInteractable(false);
    // A second handler on the same button tells the two cards apart, since both would record the
    // same name. Handlers run in the order they were connected, so "Card" comes before "second
    // card".
    connections.push_back(
        RecordingButton("Card", canvas.gameObject(), {200, 0, 100, 100}).onClick.Connect([this] {
            clicks.push_back("second card");
        }));
    EXPECT_TRUE(events.ClickByName(scene(), "Card"));
    EXPECT_FALSE(events.ClickByName(scene(), "Missing"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Card", "second card"}));
}

TEST_F(EventSystemTest, AClickByReferenceIgnoresWhatCoversTheWidget) {
    auto& canvas = MakeCanvas();
    auto& below = RecordingButton("below", canvas.gameObject(), {0, 0, 100, 100});
    RecordingButton("cover", canvas.gameObject(), {0, 0, 100, 100});
    // A tap at this spot would go to the cover. A click by reference makes no hit test, so the
    // order of the siblings plays no part.
    EXPECT_TRUE(events.Click(below));
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
}

TEST_F(EventSystemTest, AClickHandlerMayCloseItsOwnWindow) {
    auto& window = MakeCanvas("window");
    auto& close = RecordingButton("close", window.gameObject(), {0, 0, 100, 100});
    // This handler removes itself and the recording one while the event is still calling them, so
    // the event must cope with its list changing during a call. The recording handler was
    // connected first and has already run by then.
    connections.push_back(close.onClick.Connect([&] {
        window.SetEnabled(false);
        close.onClick.DisconnectAll();
    }));
    RecordingButton("behind", MakeCanvas("behind", -1).gameObject(), {0, 0, 100, 100});
    // The window covers the button behind it for the first tap only; once it has closed itself,
    // the same point reaches the canvas at order -1.
    events.Tap(scene(), {50, 50});
    events.Tap(scene(), {50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "behind"}));
}

TEST_F(EventSystemTest, TheDrawOrderListsShownGraphicsBackToFront) {
    // Created before the bottom canvas, so that only the sorting order can put its image later in
    // the list.
    auto& top = MakeCanvas("top", 1);
    auto& bottom = MakeCanvas("bottom", 0);
    auto& a = MakeWidget<Image>("a", bottom.gameObject(), {0, 0, 10, 10});
    auto& aChild = MakeWidget<Image>("a child", a.gameObject(), {0, 0, 10, 10});
    auto& b = MakeWidget<Image>("b", bottom.gameObject(), {0, 0, 10, 10});
    auto& c = MakeWidget<Image>("c", top.gameObject(), {0, 0, 10, 10});
    auto& nested = scene().CreateObject("nested", &b.transform()).AddComponent<Canvas>();
    // Without the override, the nested canvas would be drawn in its place below `b`. With its own
    // order of 2 it rises above even the top canvas, which has 1, and so `d` comes last.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(2);
    auto& d = MakeWidget<Image>("d", nested.gameObject(), {0, 0, 10, 10});
    MakeWidget<Image>("hidden", bottom.gameObject(), {0, 0, 10, 10}).gameObject().SetActive(false);

    std::vector<const Graphic*> order;
    for (const auto& drawn : Platform::UI::CollectDrawOrder(scene())) {
        order.push_back(drawn.graphic);
    }
    // Within a canvas a child follows its parent directly and precedes the parent's next sibling,
    // hence `a`, its child, then `b`. Comparing pointers checks the objects themselves, not
    // equal-looking ones.
    EXPECT_EQ(order, (std::vector<const Graphic*>{&a, &aChild, &b, &c, &d}));
}

}  // namespace
