#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "app/input/InputEvent.h"

namespace App::Sdl {

class Video;

// What the window reported since the last poll.
struct WindowReport {
    // The window was closed (or the session asked the program to quit).
    bool quit = false;
    // The window's size changed: read the output size again.
    bool resized = false;
    // Input, in the order it came, with points in output pixels from the top left.
    std::vector<InputEvent> input;
};

// Reads SDL's event queue and turns it into the program's input. The mouse's
// left button and the first finger down are the pointer (one at a time: the
// other waits until it is released; the mouse events SDL makes from touches
// are dropped). Escape and a phone's back key are the back key; Return and
// Backspace go to text fields, as does typed text.
class WindowEvents {
public:
    explicit WindowEvents(const Video& video) : video_(video) {}

    // Every event waiting in SDL's queue.
    WindowReport Poll();

    // One event; exposed for tests that push events of their own.
    void Translate(const SDL_Event& event, WindowReport& report);

private:
    const Video& video_;
    bool mousePressed_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace App::Sdl
