#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/Letterbox.h"
#include "app/input/InputEvent.h"
#include "platform/engine/Engine.h"

namespace Platform {
class BackKey;
class PointerInput;
namespace UI {
class EventSystem;
}
}  // namespace Platform

namespace App {

// Holds the input that arrived between frames and applies it in the engine's
// input phase, in arrival order: the pointer and clicks by name through
// PointerInput (overlays, then widgets, then the world), typing through the
// event system, and the back key to the text field being edited, or else to the
// back actions on offer.
class InputDispatcher {
public:
    // Where it tells of input that found nothing to act on (a click by a name
    // that nothing shown takes). The engine's log by default; the program
    // hands its own, so that a game that switches the log off does not hide a
    // script's mistakes.
    using Report = std::function<void(const std::string& message)>;

    // Hooks itself into `engine`'s input phase until it is destroyed.
    InputDispatcher(Platform::Engine& engine, Platform::PointerInput& pointer,
                    Platform::UI::EventSystem& events, Platform::BackKey& back, Report report = {});
    InputDispatcher(const InputDispatcher&) = delete;
    InputDispatcher& operator=(const InputDispatcher&) = delete;
    ~InputDispatcher();

    // Where the screen sits in the window: pointer positions map through it.
    // Until it is set, the screen fills the window.
    void SetView(const Letterbox& view) { view_ = view; }

    // Queues an event for the next input phase.
    void Post(InputEvent event);
    std::size_t pendingCount() const { return pending_.size(); }

    // Applies every queued event now (the input phase does this).
    void Dispatch();

private:
    void Apply(const InputEvent& event);
    Platform::Vec2 ToScreen(Platform::Vec2 windowPixel) const;

    Platform::Engine& engine_;
    Platform::PointerInput& pointer_;
    Platform::UI::EventSystem& events_;
    Platform::BackKey& back_;
    Report report_;
    Platform::Engine::HookId hook_;
    std::vector<InputEvent> pending_;
    std::optional<Letterbox> view_;
};

}  // namespace App
