/*
 * Holds one size and safe area for the whole program in a static that the Screen methods reach
 * through State(). SetSize overwrites the safe area, so a smaller one must be set after it.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace Platform::UI {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = {0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(Rect area) {
    const ScreenState& state = State();
    const float w = static_cast<float>(state.width);
    const float h = static_cast<float>(state.height);
    const float x = std::clamp(area.x, 0.0f, w);
    const float y = std::clamp(area.y, 0.0f, h);
    // The lower bound is x, not 0, so the width cannot go negative: on a screen 540 wide, an area
    // starting at 600 gets x and xMax of 540 and a width of 0.
    const float xMax = std::clamp(area.xMax(), x, w);
    const float yMax = std::clamp(area.yMax(), y, h);
    State().safeArea = {x, y, xMax - x, yMax - y};
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Platform::UI
