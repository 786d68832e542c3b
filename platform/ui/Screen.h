#pragma once

#include "platform/math/Vector.h"

namespace Platform::UI {

// The display the program draws into: its size in pixels and the part of it
// that is safe from notches and rounded corners. The program sets it when the
// window opens or is resized; tests set it directly. Coordinates have their
// origin at the lower left of the screen.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // The safe area in pixels; the whole screen unless set otherwise.
    static Rect safeArea();

    // Sets the size; the safe area becomes the whole new screen. Sizes below
    // one pixel are raised to one, so nothing divides by zero.
    static void SetSize(int width, int height);
    // Sets the safe area, cut to the screen.
    static void SetSafeArea(Rect area);
    // Back to the phone-shaped default with no insets.
    static void Reset();
};

}  // namespace Platform::UI
