#pragma once

#include <string_view>

#include "platform/math/Vector.h"
#include "platform/ui/Text.h"

namespace Platform {

// The drawing calls an overlay makes. Areas are in screen pixels with the
// origin at the lower left, as UI::Screen measures them; colours are
// straight (not premultiplied) and blended over what is already drawn.
class IOverlayPainter {
public:
    virtual ~IOverlayPainter() = default;

    // The screen's width and height in pixels.
    virtual Vec2 screenSize() const = 0;

    virtual void FillRect(Rect area, Color color) = 0;
    // The outline of `area`, `thickness` pixels wide, inside the area.
    virtual void StrokeRect(Rect area, Color color, float thickness = 1.0f) = 0;
    // A sprite stretched over `area` and tinted; a missing sprite draws the
    // placeholder the renderer uses for every missing sprite.
    virtual void DrawSprite(std::string_view sprite, Rect area, Color tint = {}) = 0;
    // Text `fontSize` pixels high in `area`, wrapped to its width and placed by
    // `alignment`. It may carry rich-text tags (inline sprites, colours, sizes).
    virtual void DrawText(std::string_view text, Rect area, float fontSize, Color color,
                          UI::TextAlignment alignment = UI::TextAlignment::Center) = 0;
};

}  // namespace Platform
