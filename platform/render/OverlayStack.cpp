#include "platform/render/OverlayStack.h"

#include <utility>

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
        return false;
    });
}

bool OverlayStack::PointerDown(Vec2 pixel) const {
    return overlays_.VisitBackward(
        [pixel](const std::shared_ptr<IOverlay>& overlay) { return overlay->PointerDown(pixel); });
}

bool OverlayStack::PressByName(std::string_view name) const {
    return overlays_.VisitBackward(
        [name](const std::shared_ptr<IOverlay>& overlay) { return overlay->PressByName(name); });
}

}  // namespace Platform
