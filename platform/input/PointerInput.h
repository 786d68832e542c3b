#pragma once

#include <string_view>

#include "platform/math/Vector.h"

namespace Platform {

class Engine;
class OverlayStack;

namespace UI {
class EventSystem;
}

// What took a press.
enum class PointerTarget { None, Overlay, Widget, World };

// Routes the program's pointer (mouse, touch, scripted taps) to what lies
// under it: first the overlays, then the widgets of the engine's current
// scene through the event system, then the colliders of the world, found
// through the main camera. Points are screen pixels with the origin at the
// lower left. One pointer at a time: a press while pressed ends the first.
class PointerInput {
public:
    PointerInput(Engine& engine, UI::EventSystem& events, const OverlayStack& overlays);

    // Presses at `pixel`; says what took it.
    PointerTarget PointerDown(Vec2 pixel);
    // Moves the pressed pointer (drags the slider a press went to). Nothing
    // happens unless a widget took the press.
    void PointerMove(Vec2 pixel);
    // Ends the press; over the widget that took it, that widget is clicked.
    void PointerUp(Vec2 pixel);
    // A press and a release at the same point.
    PointerTarget Tap(Vec2 pixel);
    // A click on what is named `name`: an overlay's button first (an open
    // share sheet's targets), then a widget of the current scene. Says what
    // took it: Overlay, Widget or None.
    PointerTarget ClickByName(std::string_view name);

    bool isPressed() const { return pressed_; }

private:
    Engine& engine_;
    UI::EventSystem& events_;
    const OverlayStack& overlays_;
    bool pressed_ = false;
    PointerTarget pressTarget_ = PointerTarget::None;
};

}  // namespace Platform
