/*
 * Queues input between frames and turns each event into a call on the pointer, the event system or
 * the back key. Post fills the queue; the hook set up in the constructor runs Dispatch in the
 * input phase, which hands the events one by one to Apply. Pointer positions go through ToScreen
 * first, while names and typed text pass as they are.
 */
#include "app/input/InputDispatcher.h"

#include <utility>

#include "app/input/PrintableText.h"
#include "platform/engine/Log.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace App {
namespace {

std::string Where(const InputEvent& event) {
    return event.origin.empty() ? std::string() : event.origin + ": ";
}

}  // namespace

InputDispatcher::InputDispatcher(Platform::Engine& engine, Platform::PointerInput& pointer,
                                 Platform::UI::EventSystem& events, Platform::BackKey& back, Report report)
    : engine_(engine),
      pointer_(pointer),
      events_(events),
      back_(back),
      report_(report ? std::move(report)
                     : Report([](const std::string& message) { Platform::Log::Warning(message); })),
      hook_(engine.AddFrameHook(Platform::FramePhase::Input, [this](float, float) { Dispatch(); })) {}

InputDispatcher::~InputDispatcher() {
    // The hook's lambda holds `this`, so it must be gone before the object is.
    engine_.RemoveFrameHook(hook_);
}

// Window pixels count down from the top; the screen's count up from the bottom.
Platform::Vec2 InputDispatcher::ToScreen(Platform::Vec2 windowPixel) const {
    // With no view set, a box at (0, 0) of the screen's size just turns y over: on a screen 960
    // pixels high, y = 100 becomes 860.
    const Letterbox whole{0, 0, Platform::UI::Screen::width(), Platform::UI::Screen::height()};
    return view_.value_or(whole).ToScreen(windowPixel);
}

void InputDispatcher::Post(InputEvent event) {
    pending_.push_back(std::move(event));
}

void InputDispatcher::Dispatch() {
    // Input posted while applying (by a handler) waits for the next frame.
    std::vector<InputEvent> batch = std::exchange(pending_, {});
    for (const InputEvent& event : batch) {
        Apply(event);
    }
}

void InputDispatcher::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::Tap:
            pointer_.Tap(ToScreen(event.point));
            return;
        case Kind::PointerDown:
            pointer_.PointerDown(ToScreen(event.point));
            return;
        case Kind::PointerMove:
            pointer_.PointerMove(ToScreen(event.point));
            return;
        case Kind::PointerUp:
            pointer_.PointerUp(ToScreen(event.point));
            return;
        case Kind::Click:
            // A click that finds no target is told through report_ and otherwise dropped; the
            // batch goes on with the next event.
            if (pointer_.ClickByName(event.text) == Platform::PointerTarget::None) {
                report_(Where(event) + "nothing named '" + PrintableText(event.text) +
                        "' is shown and takes a press");
            }
            return;
        case Kind::Type:
            events_.TypeText(event.text);
            return;
        case Kind::Key:
            switch (event.key) {
                case InputKey::Back:
                    // A focused field takes the key first, and back_ does not see that press, so
                    // ending an edit does not also leave the screen.
                    if (events_.focusedField() != nullptr) {
                        events_.PressKey(Platform::UI::EditKey::Escape);
                    } else {
                        back_.Press();
                    }
                    return;
                case InputKey::Return:
                    events_.PressKey(Platform::UI::EditKey::Return);
                    return;
                case InputKey::Backspace:
                    events_.PressKey(Platform::UI::EditKey::Backspace);
                    return;
            }
            return;
    }
}

}  // namespace App
