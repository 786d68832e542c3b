#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"

namespace Platform::UI {
class Canvas;
class RectTransform;
}  // namespace Platform::UI

namespace Modules::UI::Windows {

// The display as the safe-area fit reads it: its size in pixels and its safe
// area in pixels, origin at the lower left.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    Platform::Rect safeArea;

    // The screen the program draws into now.
    static ScreenMetrics Current();
};

// Fits a canvas rectangle to the screen's safe area once, in its first frame;
// nothing follows a later change of the screen. `Top` keeps a strip of the
// rectangle's height under the top of the safe area, `Bottom` one over its
// bottom, and `None` anchors the rectangle to the whole safe area.
class SafeArea : public Platform::Component {
public:
    enum class SafeAreaType { None = 0, Top = 1, Bottom = 2 };

    // The canvas whose scale factor turns the rectangle's height into pixels; when
    // unset, the nearest canvas at or above the rectangle, else a factor of 1.
    Platform::Handle<Platform::UI::Canvas> canvas;
    // The rectangle to fit. Missing (or gone) when the fit runs, it logs
    // "Canvas RectTransform is not assigned." and nothing changes.
    Platform::Handle<Platform::UI::RectTransform> canvasRect;

    SafeAreaType type() const { return type_; }
    void SetType(SafeAreaType type) { type_ = type; }

    // The fit itself, on `rect` with the canvas `scaleFactor`. Anchors are
    // fractions of the screen; a screen without width or height leaves the
    // rectangle as it is and gives false.
    static bool Fit(SafeAreaType type, const ScreenMetrics& screen, Platform::UI::RectTransform& rect,
                    float scaleFactor);

protected:
    void OnFirstFrame() override;

private:
    float ScaleFactor(const Platform::UI::RectTransform& rect) const;

    SafeAreaType type_ = SafeAreaType::None;
};

}  // namespace Modules::UI::Windows
