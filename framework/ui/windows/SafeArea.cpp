/*
 * Fits a rectangle to the screen's safe area by rewriting its anchors. OnFirstFrame gathers the
 * current screen metrics and the canvas scale, then hands them to the static Fit, which depends on
 * its arguments alone.
 */
#include "framework/ui/windows/SafeArea.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Modules::UI::Windows {

ScreenMetrics ScreenMetrics::Current() {
    return {Platform::UI::Screen::width(), Platform::UI::Screen::height(), Platform::UI::Screen::safeArea()};
}

bool SafeArea::Fit(SafeAreaType type, const ScreenMetrics& screen, Platform::UI::RectTransform& rect,
                   float scaleFactor) {
    // Both sizes are divisors below.
    if (screen.width <= 0 || screen.height <= 0) {
        return false;
    }
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const Platform::Rect& safe = screen.safeArea;
    // Read before the anchors change, since the rectangle's height depends on them.
    const float strip = rect.rect().height * scaleFactor;  // the rectangle's height in pixels

    switch (type) {
        case SafeAreaType::Bottom:
            // With a screen height of 2000, safe.y 100 and a strip of 100, the upper anchor
            // becomes (100 + 100) / 2000 = 0.1. The lower anchor keeps its value.
            rect.SetAnchorMax({rect.anchorMax().x, (safe.y + strip) / height});
            rect.SetPivot({0.5f, 0.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            break;
        case SafeAreaType::Top:
            // With the same numbers and a safe height of 1800, the lower anchor becomes (100 +
            // 1800 - 100) / 2000 = 0.9.
            rect.SetAnchorMin({rect.anchorMin().x, (safe.y + safe.height - strip) / height});
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            break;
        default:
            rect.SetAnchorMin({safe.x / width, safe.y / height});
            rect.SetAnchorMax({(safe.x + safe.width) / width, (safe.y + safe.height) / height});
            break;
    }
    return true;
}

void SafeArea::OnFirstFrame() {
    Platform::UI::RectTransform* rect = canvasRect.Get();
    if (rect == nullptr || rect->IsDestroying()) {
        Platform::Log::Error("Canvas RectTransform is not assigned.");
        return;
    }
    Fit(type_, ScreenMetrics::Current(), *rect, ScaleFactor(*rect));
}

float SafeArea::ScaleFactor(const Platform::UI::RectTransform& rect) const {
    if (const Platform::UI::Canvas* assigned = canvas.Get()) {
        return assigned->scaleFactor();
    }
    // The walk starts at the rectangle's own transform, so a canvas on the same object wins over
    // its ancestors.
    for (const Platform::Transform* current = &rect.transform(); current != nullptr;
         current = current->parent()) {
        if (const auto* enclosing = current->gameObject().GetComponent<Platform::UI::Canvas>()) {
            return enclosing->scaleFactor();
        }
    }
    return 1.0f;
}

}  // namespace Modules::UI::Windows
