#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EnumInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/ui/CanvasCamera.h"

namespace Platform {
class Transform;
}

namespace Platform::UI {

class LayoutGroup;
class RectTransform;

// How a canvas is placed and drawn. The values are those stored in data.
enum class RenderMode {
    // Over everything else, in screen pixels.
    ScreenSpaceOverlay = 0,
    // Placed in front of its camera so that it fills the screen; drawn by that camera.
    ScreenSpaceCamera = 1,
    // An object of the world like any other, sized by its own rectangle.
    WorldSpace = 2,
};

// How a screen-space canvas turns screen pixels into canvas units.
enum class CanvasScaleMode {
    // One canvas unit is `scaleFactor` pixels.
    ConstantPixelSize,
    // The canvas keeps a reference resolution and scales with the screen,
    // matching its width (0), its height (1) or a blend of both.
    ScaleWithScreenSize,
};

// The root of a widget tree: what is under it is laid out in its rectangle and
// drawn, and hit by the pointer, in its order. A disabled canvas hides and
// silences everything under it. A canvas under another canvas belongs to the
// root one unless it overrides the sorting.
//
// A root canvas in screen space lays itself out over the whole screen: its
// rectangle is the screen's size divided by the scale factor, and its object is
// placed so that world space is screen pixels (overlay, or camera mode without
// a camera) or the camera's view of the screen (camera mode with a camera).
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    // The camera that draws a camera-mode canvas and maps the pointer into a
    // world-space one. A camera that is gone counts as none.
    const Handle<ICanvasCamera>& worldCamera() const { return worldCamera_; }
    void SetWorldCamera(Handle<ICanvasCamera> camera) { worldCamera_ = std::move(camera); }

    // Pixels per canvas unit. Zero, negative or non-finite values are refused.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    // Scales with the screen from `referenceResolution` (both sides above zero).
    Vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetScaleWithScreenSize(Vec2 referenceResolution, float matchWidthOrHeight);
    void SetConstantPixelSize(float factor);

    // Drawing order among canvases: higher is drawn later (on top).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas that overrides the sorting is ordered as a canvas of its own.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // True when no object above carries a canvas.
    bool isRootCanvas() const;
    // The outermost canvas at or above this one.
    Canvas& rootCanvas();
    // The canvas that orders this one: itself when root or overriding, else its enclosing one's.
    Canvas& sortingCanvas();

    RectTransform& rectTransform() const;
    // The canvas's size in canvas units (for a root screen-space canvas, the screen's).
    Vec2 canvasSize() const;

    // Enabled and active, and so is every canvas above.
    bool IsShown() const;

    // Where a screen pixel lies in this canvas's world space; nothing for a
    // world-space canvas without a camera.
    std::optional<Vec2> ScreenToCanvasWorld(Vec2 pixel) const;

    // Lays out every rectangle under this canvas now, so that their Transforms
    // read the laid-out places. Runs by itself when the canvas is created and
    // after each frame for a root canvas; code that moves widgets by world
    // position right after a change of the screen calls it first.
    void UpdateLayout();

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    friend class RectTransform;

    bool DrivesItsRect() const;
    // Places the root's Transform so that its world space is the screen's.
    void PlaceRoot(Transform& transform) const;
    ICanvasCamera* LiveCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<ICanvasCamera> worldCamera_;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vec2 referenceResolution_{540.0f, 960.0f};
    float matchWidthOrHeight_ = 0.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;

    // The layout pass's work list, kept between frames so that a pass allocates
    // nothing once it has seen the tree at its largest.
    struct PendingLayout {
        const Transform* node;
        Rect parentRect;
        const LayoutGroup* group;  // the one that places the node, if any
    };
    std::vector<PendingLayout> layoutQueue_;
};

}  // namespace Platform::UI

// The enumerations' names, as template files write them.
template <>
struct Platform::EnumInfo<Platform::UI::RenderMode> {
    using E = Platform::UI::RenderMode;
    static constexpr std::array members{
        EnumMember<E>{E::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        EnumMember<E>{E::ScreenSpaceCamera, "ScreenSpaceCamera"},
        EnumMember<E>{E::WorldSpace, "WorldSpace"},
    };
};
template <>
struct Platform::EnumInfo<Platform::UI::CanvasScaleMode> {
    using E = Platform::UI::CanvasScaleMode;
    static constexpr std::array members{
        EnumMember<E>{E::ConstantPixelSize, "ConstantPixelSize"},
        EnumMember<E>{E::ScaleWithScreenSize, "ScaleWithScreenSize"},
    };
};
