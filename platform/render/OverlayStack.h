#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Registration.h"
#include "platform/core/RegistrationList.h"
#include "platform/math/Vector.h"
#include "platform/render/Overlay.h"

namespace Platform {

class IOverlayPainter;

// The overlays drawn over the scene, in order: a higher order is drawn later
// (on top) and sees the pointer first; equal orders go by the time they were
// added. An overlay stays while its registration lives.
class OverlayStack {
public:
    // Adds `overlay`; a null overlay is not added (the registration is empty).
    [[nodiscard]] Registration Add(std::shared_ptr<IOverlay> overlay, int order = 0);

    // Paints every overlay, bottom to top.
    void Paint(IOverlayPainter& painter) const;

    // Offers a press at `pixel` of the game's screen to the overlays, top to
    // bottom, as a pixel of the display, until one takes it. True when one did.
    bool PointerDown(Vec2 pixel) const;

    // Offers a press of the button named `name` to the overlays, top to
    // bottom, until one takes it. True when one did.
    bool PressByName(std::string_view name) const;

    // The display the overlays are drawn on: its size in pixels and where the
    // game's screen has its lower-left corner in it. Until set, the display is
    // the game's screen (UI::Screen) itself.
    void SetDisplay(Vec2 size, Vec2 screenOrigin);
    Vec2 displaySize() const;

    std::size_t size() const { return overlays_.size(); }

private:
    RegistrationList<std::shared_ptr<IOverlay>> overlays_;
    std::optional<Vec2> displaySize_;
    Vec2 screenOrigin_{};
};

}  // namespace Platform
