#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

class Canvas;
class LayoutGroup;

// The rectangle of a UI object, placed in its parent's rectangle by anchors.
//
// The anchors (normalised 0..1 in the parent's rectangle) give the region the
// rectangle is attached to; the size is the anchors' span of the parent's size
// plus `sizeDelta`; `anchoredPosition` is the offset of the pivot from its
// reference point inside the anchored region. The object's Transform stays the
// one truth for turn and scale, and holds the pivot's local position: the
// rectangle writes it whenever it is laid out (on every query, and once per
// frame for each canvas), and a move of the Transform made by anyone else (a
// tween, SetPosition) is taken over as a change of `anchoredPosition`. So a
// parent that changes size carries its children along by their anchors.
//
// A root canvas in screen space drives its own rectangle: the size of the
// screen in canvas units, centred on the screen (see Canvas).
class RectTransform : public Component {
public:
    // The object's RectTransform, added first when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;

    // Each setter keeps `anchoredPosition` as it was, as the other values are
    // measured from it (so changing the pivot moves the rectangle around it).
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    // Both anchors at once; with equal anchors the size is `sizeDelta` alone.
    void SetAnchors(Vec2 min, Vec2 max);

    // The current width and height.
    Vec2 size() const;
    // Sets the size under the current anchors (changes `sizeDelta`).
    void SetSize(Vec2 size);

    // The rectangle in its own local space: the pivot is at the origin.
    Rect rect() const;
    // The rectangle in the parent's local space (ignoring its own turn and scale).
    Rect rectInParent() const;

    // The four corners in world space, in the order bottom-left, top-left,
    // top-right, bottom-right. Under a screen-space canvas, world space is the
    // screen in pixels with the origin at its lower left.
    void GetWorldCorners(std::array<Vec3, 4>& corners) const;
    // The smallest axis-aligned world rectangle that holds the four corners.
    Rect worldBounds() const;
    // True when the world point lies inside the (possibly turned) rectangle.
    bool ContainsWorldPoint(Vec2 point) const;

    // Writes the laid-out local position into the Transform now.
    void ApplyLayout() const;

protected:
    // A rectangle can be copied: anchors, pivot, size and anchored position, taken
    // at once and placed as the template entry's setters place them, so that it
    // is laid out under its new parent as one built from the entry is.
    std::shared_ptr<Component> NewOfSameClass() const override;
    void CopyFrom(const Component& source, const Counterpart& counterpart) override;

private:
    friend class Canvas;

    RectTransform* ParentRectTransform() const;
    Rect ParentRect() const;
    Vec2 AnchorReference(Rect parentRect) const;
    Canvas* DrivingCanvas() const;
    // The enabled layout group that places this rectangle (its parent's), if any:
    // an inactive rectangle takes no place.
    LayoutGroup* DrivingLayoutGroup() const;
    // The enabled layout group on `object`, which places its active children.
    static LayoutGroup* EnabledLayoutGroupOn(const GameObject& object);
    // Lays out the nearest rectangle above, then this one.
    void Sync() const;
    // Sync, giving this rectangle (what rect() would give after it).
    Rect SyncAndMeasure() const;
    // Lays out the chain above; gives the rectangle this one is laid out in.
    Rect LayOutAbove() const;
    // Lays out this one alone, in a parent rectangle already known; returns its own rectangle.
    Rect LayOutIn(const Rect& parentRect) const;
    // The same, with the layout group that places it (DrivingLayoutGroup) already known.
    Rect LayOutIn(const Rect& parentRect, const LayoutGroup* group) const;
    Vec2 SizeIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    // Runs `change` with the anchored position held fixed.
    template <class Change>
    void KeepingAnchoredPosition(Change change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // Laid-out state: the offset of the pivot, and the local position last
    // written into the Transform, which tells a move made by someone else.
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 written_{};
    mutable bool laidOut_ = false;
    // The Canvas on this rectangle's own object, looked up again only when the
    // object's components change: layout asks for it many times a frame.
    Canvas* OwnCanvas() const;
    mutable Canvas* ownCanvas_ = nullptr;
    mutable std::uint64_t ownCanvasVersion_ = 0;
    mutable bool ownCanvasKnown_ = false;
};

}  // namespace Platform::UI
