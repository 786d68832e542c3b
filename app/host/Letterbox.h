#pragma once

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

    // A window pixel as a pixel of the screen the game sees: from the view's
    // lower-left corner, counting up (outside the view for points in a bar).
    Platform::Vec2 ToScreen(Platform::Vec2 windowPixel) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace App
