/*
 * Posts input events to the dispatcher and checks who receives them once a frame has run. Posting
 * only queues; the fixture's Step() runs the frame that applies the queue, so each test posts,
 * steps and then reads counters kept by the button, the character and the overlays. Pointer events
 * are offered to overlays first, then widgets, then colliders in the world. Clicks by name go to
 * overlays before widgets, and the back key goes to a field being edited before the back actions.
 */
#include "app/input/InputDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/BackKey.h"
#include "platform/input/Collider.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"

namespace {

using App::InputEvent;
using App::InputKey;
using Platform::Vec2;
namespace UI = Platform::UI;

// Stands on the character beside its collider and keeps the world and the screen position of each
// press it is handed, so a test can check both the count and the conversion between the two.
class PressRecorder : public Platform::Component, public UI::IPointerDownHandler {
public:
    void OnPointerDown(const UI::PointerEvent& event) override {
        presses.push_back(event.worldPosition);
        pixels.push_back(event.screenPosition);
    }
    std::vector<Vec2> presses;
    std::vector<Vec2> pixels;
};

// Takes every press in the lower `height` pixels of the screen.
class StripOverlay : public Platform::IOverlay {
public:
    // The strip is measured from the bottom edge, since the pixel an overlay is given counts up
    // from there.
    explicit StripOverlay(float height) : height_(height) {}
    void Paint(Platform::IOverlayPainter&) override {}
    bool PointerDown(Vec2 pixel, Vec2) override {
        if (pixel.y < height_) {
            ++presses;
            return true;
        }
        // Returning false declines the press and lets it go on to the widgets and the world.
        return false;
    }
    int presses = 0;

private:
    float height_;
};

// Has one button, named "Play" like the scene's, while it is shown.
class NamedButtonOverlay : public Platform::IOverlay {
public:
    void Paint(Platform::IOverlayPainter&) override {}
    bool PressByName(std::string_view name) override {
        // While hidden it declines even its own name, so the click falls through to the scene's
        // button.
        if (shown && name == "Play") {
            ++presses;
            return true;
        }
        return false;
    }
    bool shown = true;
    int presses = 0;
};

// A camera at the origin (96 pixels a unit), a character with a circle
// collider in the middle of the screen, and a button of 100 x 100 pixels in
// the bottom-left corner.
class InputDispatcherTest : public Support::UITest {
protected:
    void SetUp() override {
        Support::UITest::SetUp();
        scene().CreateObject("Main Camera").AddComponent<Platform::Camera>();
        auto& character = scene().CreateObject("Character");
        character.AddComponent<Platform::Collider>().SetCircle(1.0f);
        recorder = &character.AddComponent<PressRecorder>();
        auto& canvas = MakeCanvas();
        button = &MakeWidget<UI::Button>("Play", canvas.gameObject(), {0, 0, 100, 100});
        connections.push_back(button->onClick.Connect([this] { ++clicks; }));
        // Runs one frame over the new scene before a test posts anything.
        Step();
    }

    // Window pixels count from the top-left corner.
    Vec2 Window(float x, float yFromBottom) const {
        // Tests give y from the bottom, as the widgets' rectangles do, and this flips it. On the
        // 960 pixel high screen Window(50, 50) is (50, 910), inside the button.
        return {x, static_cast<float>(UI::Screen::height()) - yFromBottom};
    }

    Platform::OverlayStack overlays;
    Platform::BackKey back;
    // Members are built in the order they are declared: pointer takes references to overlays, and
    // input to pointer and back, so these must stay above their users.
    Platform::PointerInput pointer{engine, events, overlays};
    App::InputDispatcher input{engine, pointer, events, back};
    PressRecorder* recorder = nullptr;
    UI::Button* button = nullptr;
    int clicks = 0;
    std::vector<Platform::Connection> connections;
};

TEST_F(InputDispatcherTest, QueuedInputIsAppliedInTheNextFramesInputPhaseInOrder) {
    input.Post(InputEvent::Tap(Window(50, 50)));
    input.Post(InputEvent::Tap(Window(270, 480)));
    // Nothing has been clicked yet, because Post() only adds to the queue.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.pendingCount(), 2u);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->presses.size(), 1u);
    EXPECT_EQ(input.pendingCount(), 0u);
}

TEST_F(InputDispatcherTest, APressReachesTheTopmostWidgetElseTheColliderUnderThePointer) {
    // Move the character under the button: the button covers it.
    recorder->gameObject().transform().SetPosition({-2.3f, -4.5f, 0.0f});
    // At 96 pixels a unit the character's centre is now near pixel (49, 48), so this tap is over
    // both the collider and the button.
    input.Post(InputEvent::Tap(Window(50, 50)));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(recorder->presses.empty());

    // Beside the button, the character takes it, at the world point the camera sees there.
    input.Post(InputEvent::Tap(Window(70, 120)));
    // Pixel (70, 120) is above the button's top edge at 100, yet about 75 pixels from the
    // character's centre, within the circle's 96.
    Step();
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(recorder->presses.size(), 1u);
    // The camera looks at the origin from the middle of the screen, pixel (270, 480), so the world
    // point is the offset from there divided by 96.
    EXPECT_NEAR(recorder->presses[0].x, (70.0f - 270.0f) / 96.0f, 1e-4f);
    EXPECT_NEAR(recorder->presses[0].y, (120.0f - 480.0f) / 96.0f, 1e-4f);
    EXPECT_EQ(recorder->pixels[0], (Vec2{70.0f, 120.0f}));

    // Nothing there: nobody gets it.
    input.Post(InputEvent::Tap(Window(500, 900)));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->presses.size(), 1u);
}

TEST_F(InputDispatcherTest, OverlaysSeeThePointerBeforeWidgetsAndTheWorld) {
    auto strip = std::make_shared<StripOverlay>(200.0f);
    const Platform::Registration added = overlays.Add(strip);
    input.Post(InputEvent::Tap(Window(50, 50)));
    // Pixel height 480 is not below the strip's 200, so the overlay declines this one and the
    // character gets it.
    input.Post(InputEvent::Tap(Window(270, 480)));
    Step();
    EXPECT_EQ(strip->presses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(recorder->presses.size(), 1u);
}

TEST_F(InputDispatcherTest, APressAndReleaseMakeAClickOnlyOverTheSameWidget) {
    input.Post(InputEvent::PointerDown(Window(50, 50)));
    // Released off the button, so the first pair gives no click. The second pair moves 10 pixels
    // but stays within the button and gives the one click expected below.
    input.Post(InputEvent::PointerUp(Window(400, 400)));
    input.Post(InputEvent::PointerDown(Window(50, 50)));
    input.Post(InputEvent::PointerMove(Window(60, 60)));
    input.Post(InputEvent::PointerUp(Window(60, 60)));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputDispatcherTest, AClickByNamePressesTheWidgetAndWarnsWithTheScriptLineWhenNothingTakesIt) {
    Testing::LogCapture log;
    input.Post(InputEvent::Click("Play"));
    InputEvent missing = InputEvent::Click("Store");
    // The origin is what the warning starts with, in the same file:line form that a parsed script
    // gives its events.
    missing.origin = "run.txt:7";
    input.Post(missing);
    input.Post(InputEvent::Click("Sto\x1b[2Jre"));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.AnyContains("run.txt:7: nothing named 'Store'"));
    EXPECT_TRUE(log.AnyContains("nothing named 'Sto\\x1b[2Jre'")) << "unprintable bytes are escaped";
}

TEST_F(InputDispatcherTest, AClickByNameGoesToAnOverlaysButtonOfThatNameBeforeTheWidgets) {
    auto overlay = std::make_shared<NamedButtonOverlay>();
    const Platform::Registration added = overlays.Add(overlay);
    input.Post(InputEvent::Click("Play"));
    Step();
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(clicks, 0);

    overlay->shown = false;
    input.Post(InputEvent::Click("Play"));
    Step();
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputDispatcherTest, EscapeGoesBackThroughTheNewestBackActionUnlessATextFieldIsBeingEdited) {
    std::vector<std::string> backs;
    const Platform::Registration first = back.Add([&] {
        backs.push_back("first");
        return true;
    });
    // Added last, so it is asked first. Its false passes the key on to the older action, whose
    // true ends the search.
    const Platform::Registration declines = back.Add([&] {
        backs.push_back("declines");
        return false;
    });
    input.Post(InputEvent::Key(InputKey::Back));
    Step();
    EXPECT_EQ(backs, (std::vector<std::string>{"declines", "first"}));

    auto& field = MakeWidget<UI::TextField>("Name", *scene().Find("Canvas"), {200, 200, 200, 50});
    events.Focus(field);
    ASSERT_TRUE(field.isFocused());
    input.Post(InputEvent::Type("Bo"));
    // Both events are applied in one frame, in order: the text goes in, then the back key ends the
    // editing but keeps the text. The back actions are not asked, so their count stays at 2.
    input.Post(InputEvent::Key(InputKey::Back));
    Step();
    EXPECT_EQ(field.text(), "Bo");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(backs.size(), 2u);
}

}  // namespace
