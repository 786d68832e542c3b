/*
 * Paints overlays by walking a registration list forward and offers presses by walking it
 * backward, so the overlay painted last is asked first. Presses at a point come in game-screen
 * pixels and are moved into display pixels on the way.
 */
#include "platform/render/OverlayStack.h"

#include <utility>

#include "platform/ui/Screen.h"

namespace Platform {

Registration OverlayStack::Add(std::shared_ptr<IOverlay> overlay, int order) {
    if (overlay == nullptr) {
        return {};
    }
    return overlays_.Add(std::move(overlay), order);
}

void OverlayStack::Paint(IOverlayPainter& painter) const {
    overlays_.VisitForward([&painter](const std::shared_ptr<IOverlay>& overlay) {
        overlay->Paint(painter);
        // False keeps the visit going, so no overlay is left unpainted.
        return false;
    });
}

bool OverlayStack::PointerDown(Vec2 pixel) const {
    // With the screen's corner at (0, 100) of the display, a press at (20, 30) is offered as (20,
    // 130).
    const Vec2 onDisplay{pixel.x + screenOrigin_.x, pixel.y + screenOrigin_.y};
    const Vec2 size = displaySize();
    return overlays_.VisitBackward([onDisplay, size](const std::shared_ptr<IOverlay>& overlay) {
        return overlay->PointerDown(onDisplay, size);
    });
}

void OverlayStack::SetDisplay(Vec2 size, Vec2 screenOrigin) {
    displaySize_ = size;
    screenOrigin_ = screenOrigin;
}

Vec2 OverlayStack::displaySize() const {
    if (displaySize_) {
        return *displaySize_;
    }
    return {static_cast<float>(UI::Screen::width()), static_cast<float>(UI::Screen::height())};
}

bool OverlayStack::PressByName(std::string_view name) const {
    return overlays_.VisitBackward(
        [name](const std::shared_ptr<IOverlay>& overlay) { return overlay->PressByName(name); });
}

}  // namespace Platform
