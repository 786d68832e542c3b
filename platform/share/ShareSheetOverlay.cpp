/*
 * Draws the sheet's current view and passes input back to it, keeping no share state of its own.
 * Paint asks for a fresh view on each call and draws nothing when the sheet is closed. Layout
 * comes in screen units, so Paint scales it to pixels and PointerDown scales presses the other
 * way.
 */
#include "platform/share/ShareSheetOverlay.h"

#include <algorithm>

#include "platform/render/OverlayPainter.h"
#include "platform/share/InGameShareSheet.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {

constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanelColor{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color kPanelText{0.12f, 0.12f, 0.16f, 1.0f};
constexpr Color kMessageText{0.30f, 0.30f, 0.36f, 1.0f};
constexpr Color kTargetColor{0.16f, 0.47f, 0.85f, 1.0f};
constexpr Color kCancelColor{0.80f, 0.80f, 0.84f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// On a 1000 by 500 screen, x 0.04 becomes 40 pixels and y 0.03 becomes 15.
Rect ToPixels(Rect units, Vec2 screen) {
    return {units.x * screen.x, units.y * screen.y, units.width * screen.x, units.height * screen.y};
}

}  // namespace

ShareSheetOverlay::ShareSheetOverlay(std::shared_ptr<InGameShareSheet> sheet) : sheet_(std::move(sheet)) {}

void ShareSheetOverlay::Paint(IOverlayPainter& painter) {
    const std::optional<ShareSheetView> view = sheet_->View();
    if (!view) {
        return;
    }
    const Vec2 screen = painter.screenSize();
    painter.FillRect({0.0f, 0.0f, screen.x, screen.y}, kDimColor);
    const Rect panel = ToPixels(view->panel, screen);
    painter.FillRect(panel, kPanelColor);

    // The minimum sizes keep text legible on narrow screens: at 300 pixels wide the title would be
    // 15 and is raised to 16.
    const float titleSize = std::max(16.0f, screen.x * 0.05f);
    const float textSize = std::max(12.0f, screen.x * 0.034f);
    const float margin = panel.width * 0.05f;
    // The title takes 0.82 to 0.96 of the panel's height and the message 0.56 to 0.82. The upper
    // buttons end at half the height, so nothing overlaps.
    const Rect title{panel.x + margin, panel.y + panel.height * 0.82f, panel.width - 2 * margin,
                     panel.height * 0.14f};
    painter.DrawText("Share " + view->subject, title, titleSize, kPanelText, UI::TextAlignment::Left);
    const Rect message{panel.x + margin, panel.y + panel.height * 0.56f, panel.width - 2 * margin,
                       panel.height * 0.26f};
    painter.DrawText(view->message, message, textSize, kMessageText, UI::TextAlignment::Left);

    for (const ShareSheetTarget& target : view->targets) {
        const Rect button = ToPixels(target.area, screen);
        const bool cancel = target.name == InGameShareSheet::CANCEL;
        painter.FillRect(button, cancel ? kCancelColor : kTargetColor);
        painter.DrawText(target.name, button, std::max(14.0f, button.height * 0.4f),
                         cancel ? kPanelText : kWhite);
    }
}

bool ShareSheetOverlay::PointerDown(Vec2 pixel, Vec2 displaySize) {
    // The y axis is not flipped, so `pixel` must be measured from the bottom-left, like the
    // sheet's areas.
    return sheet_->Press({pixel.x / displaySize.x, pixel.y / displaySize.y});
}

bool ShareSheetOverlay::PressByName(std::string_view name) {
    return sheet_->PressTarget(name);
}

}  // namespace Platform
