#pragma once

#include <string>

#include "platform/math/Vector.h"

namespace App {

// Keys the program acts on.
enum class InputKey {
    // Escape, or a phone's back button: ends an edit, else goes back.
    Back,
    Return,
    Backspace,
};

// One piece of input, as a device or a script gives it. Points are pixels of
// the window with the origin at its top-left corner (the way windows, mice
// and images count them).
struct InputEvent {
    enum class Kind { Tap, PointerDown, PointerMove, PointerUp, Click, Key, Type };

    Kind kind = Kind::Tap;
    // Tap and the pointer kinds.
    Platform::Vec2 point;
    // Click: the name of the object to click. Type: the typed text.
    std::string text;
    // Key.
    InputKey key = InputKey::Back;
    // Where the event came from, for messages (a script's file and line); empty for devices.
    std::string origin;

    static InputEvent Tap(Platform::Vec2 point) { return {Kind::Tap, point, {}, {}, {}}; }
    static InputEvent PointerDown(Platform::Vec2 point) { return {Kind::PointerDown, point, {}, {}, {}}; }
    static InputEvent PointerMove(Platform::Vec2 point) { return {Kind::PointerMove, point, {}, {}, {}}; }
    static InputEvent PointerUp(Platform::Vec2 point) { return {Kind::PointerUp, point, {}, {}, {}}; }
    static InputEvent Click(std::string name) { return {Kind::Click, {}, std::move(name), {}, {}}; }
    static InputEvent Key(InputKey key) { return {Kind::Key, {}, {}, key, {}}; }
    static InputEvent Type(std::string text) { return {Kind::Type, {}, std::move(text), {}, {}}; }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace App
