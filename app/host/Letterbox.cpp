/*
 * Fits the portrait layout into a window, trims the result for an advert strip, and maps window
 * pixels into it. Boxes count down from the window's top, while strips and screen points count up
 * from the bottom, so the code turns the vertical axis over between them.
 */
#include "app/host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace App {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    // The smaller ratio keeps both sides inside: 1080 by 960 gives min(2, 1) = 1, so a 540 by 960
    // view at x = 270.
    const double scale = std::min(static_cast<double>(windowWidth) / kLayoutWidth,
                                  static_cast<double>(windowHeight) / kLayoutHeight);
    Letterbox box;
    box.width = std::clamp(static_cast<int>(std::lround(kLayoutWidth * scale)), 1, windowWidth);
    box.height = std::clamp(static_cast<int>(std::lround(kLayoutHeight * scale)), 1, windowHeight);
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

Letterbox Letterbox::LeavingRoomFor(std::optional<Platform::Rect> strip) const {
    constexpr float kEdge = 0.001f;  // how near an edge counts as on it
    if (!strip || strip->x > kEdge || strip->xMax() < 1.0f - kEdge || strip->height <= 0.0f ||
        strip->height >= 0.5f) {
        return *this;
    }
    const int cut =
        std::clamp(static_cast<int>(std::lround(strip->height * static_cast<float>(height))), 0, height - 1);
    Letterbox game = *this;
    // A top strip also moves y: 960 high with a strip of 0.1 cuts 96, leaving 864 from y + 96.
    if (strip->yMax() >= 1.0f - kEdge) {
        game.y += cut;
        game.height -= cut;
    } else if (strip->y <= kEdge) {
        game.height -= cut;
    }
    return game;
}

Platform::Vec2 Letterbox::ToScreen(Platform::Vec2 windowPixel) const {
    return {windowPixel.x - static_cast<float>(x),
            static_cast<float>(height) - (windowPixel.y - static_cast<float>(y))};
}

}  // namespace App
