/*
 * Drains SDL's event queue and translates each event into window flags or input events. Poll
 * starts an empty report and Translate adds to it, so input keeps the queue's order. What is held
 * between polls is which pointer is down, the mouse or one finger, and this decides whether later
 * moves and releases count. Positions from both devices are brought to output pixels.
 */
#include "app/sdl/WindowEvents.h"

#include "app/sdl/Video.h"

namespace App::Sdl {

WindowReport WindowEvents::Poll() {
    WindowReport report;
    SDL_Event event;
    // One report can hold a whole tap, down and up, when both arrived since the last poll.
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, report);
    }
    return report;
}

void WindowEvents::Translate(const SDL_Event& event, WindowReport& report) {
    const float density = video_.pixelDensity();
    // Mouse positions come in window points: at a density of 2, (100, 50) becomes (200, 100).
    auto mousePoint = [density](int x, int y) {
        return Platform::Vec2{static_cast<float>(x) * density, static_cast<float>(y) * density};
    };
    // Touch positions come as fractions of the window, so they are scaled by the output size: 0.25
    // of a width of 1080 is 270.
    auto fingerPoint = [this](float x, float y) {
        const PixelSize size = video_.outputSize();
        return Platform::Vec2{x * static_cast<float>(size.width), y * static_cast<float>(size.height)};
    };

    switch (event.type) {
        case SDL_QUIT:
            report.quit = true;
            return;
        case SDL_WINDOWEVENT:
            // SDL sends this for every size change, including those the program makes itself,
            // unlike SDL_WINDOWEVENT_RESIZED.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                report.resized = true;
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
            // A press refused because a finger is down leaves mousePressed_ false, so its moves
            // and its release are dropped too, even if the finger lifts meanwhile.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_ && !mousePressed_) {
                mousePressed_ = true;
                report.input.push_back(InputEvent::PointerDown(mousePoint(event.button.x, event.button.y)));
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && mousePressed_) {
                report.input.push_back(InputEvent::PointerMove(mousePoint(event.motion.x, event.motion.y)));
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mousePressed_) {
                mousePressed_ = false;
                report.input.push_back(InputEvent::PointerUp(mousePoint(event.button.x, event.button.y)));
            }
            return;
        case SDL_FINGERDOWN:
            if (!finger_ && !mousePressed_) {
                finger_ = event.tfinger.fingerId;
                report.input.push_back(
                    InputEvent::PointerDown(fingerPoint(event.tfinger.x, event.tfinger.y)));
            }
            return;
        case SDL_FINGERMOTION:
            // An empty optional equals no id, so this one test drops both motion with no finger
            // tracked and motion of a second finger.
            if (finger_ == event.tfinger.fingerId) {
                report.input.push_back(
                    InputEvent::PointerMove(fingerPoint(event.tfinger.x, event.tfinger.y)));
            }
            return;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                finger_.reset();
                report.input.push_back(InputEvent::PointerUp(fingerPoint(event.tfinger.x, event.tfinger.y)));
            }
            return;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // Holding the key down counts once, so one long press does not go back several
                    // times.
                    if (event.key.repeat == 0) {
                        report.input.push_back(InputEvent::Key(InputKey::Back));
                    }
                    return;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (event.key.repeat == 0) {
                        report.input.push_back(InputEvent::Key(InputKey::Return));
                    }
                    return;
                case SDLK_BACKSPACE:
                    // Repeats pass here, unlike for the keys above, so holding Backspace keeps
                    // sending it.
                    report.input.push_back(InputEvent::Key(InputKey::Backspace));
                    return;
                default:
                    return;
            }
        case SDL_TEXTINPUT:
            // One event may carry several characters, as UTF-8.
            report.input.push_back(InputEvent::Type(event.text.text));
            return;
        default:
            return;
    }
}

}  // namespace App::Sdl
