#pragma once

#include <optional>

#include "platform/math/Vector.h"

namespace App {

// Where the game's portrait layout sits in a window of any shape: the
// largest rectangle of the layout's proportions that fits the window,
// centred, with bars on the sides the layout does not fill. Pixels of the
// window, from its top-left corner.
struct Letterbox {
    // The layout the game is made for.
    static constexpr int kLayoutWidth = 540;
    static constexpr int kLayoutHeight = 960;

    int x = 0;
    int y = 0;
    int width = kLayoutWidth;
    int height = kLayoutHeight;

    // The view for a window of `windowWidth` by `windowHeight` pixels (each
    // taken as at least one); the view is at least one pixel each way.
    static Letterbox Fit(int windowWidth, int windowHeight);

    // The part of this view left to the game while an advert takes `strip` (in
    // units of the view: (0, 0) its lower left, (1, 1) its upper right): a strip
    // across the whole width at the top or the bottom edge is cut off that edge,
    // as a phone lays the game out beside its banner. Any other advert (none, a
    // full-screen one, a side banner) leaves the whole view.
    Letterbox LeavingRoomFor(std::optional<Platform::Rect> strip) const;

    // A window pixel as a pixel of the screen the game sees: from the view's
    // lower-left corner, counting up (outside the view for points in a bar).
    Platform::Vec2 ToScreen(Platform::Vec2 windowPixel) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace App
