#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}

// Twice the signed area of the triangle (a, b, p): which side of a->b the point is on.
float Side(Vec3 a, Vec3 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

std::shared_ptr<Component> RectTransform::NewOfSameClass() const {
    return std::make_shared<RectTransform>();
}

void RectTransform::CopyFrom(const Component& source, const Counterpart& /*counterpart*/) {
    // One change of all values ends where the setters one after another end: the
    // last of them, the anchored position, fixes the place from the final values.
    // Every value is replaced, so nothing of the copy's own layout is taken over
    // first; it counts as laid out from here on.
    const auto& rect = static_cast<const RectTransform&>(source);
    const Rect parentRect = LayOutAbove();
    anchorMin_ = rect.anchorMin_;
    anchorMax_ = rect.anchorMax_;
    pivot_ = rect.pivot_;
    sizeDelta_ = rect.sizeDelta_;
    anchoredPosition_ = rect.anchoredPosition_;
    written_ = AnchorReference(parentRect) + anchoredPosition_;
    laidOut_ = true;
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({written_.x, written_.y, local.z});
    LayOutIn(parentRect);
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

template <class Change>
void RectTransform::KeepingAnchoredPosition(Change change) {
    // Laid out first, so that a move of the Transform made by someone else is
    // taken over before the change. The rectangle above does not depend on this
    // one's values, so the one measured here still holds after the change.
    const Rect parentRect = LayOutAbove();
    LayOutIn(parentRect);
    change();
    // The reference point moved with the change; place the pivot again from it.
    written_ = AnchorReference(parentRect) + anchoredPosition_;
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({written_.x, written_.y, local.z});
    LayOutIn(parentRect);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    KeepingAnchoredPosition([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vec2 value) {
    KeepingAnchoredPosition([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    KeepingAnchoredPosition([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 value) {
    KeepingAnchoredPosition([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vec2 value) {
    KeepingAnchoredPosition([&] { sizeDelta_ = value; });
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    KeepingAnchoredPosition([&] { anchoredPosition_ = value; });
}

Vec2 RectTransform::size() const {
    return SizeIn(ParentRect());
}

Vec2 RectTransform::SizeIn(const Rect& parent) const {
    if (const Canvas* canvas = DrivingCanvas()) {
        return canvas->canvasSize();
    }
    return {(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parent.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * parent.height});
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 extent = SizeIn(parent);
    const Vec2 pivot = DrivingCanvas() != nullptr ? kCentre : pivot_;
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Rect RectTransform::rectInParent() const {
    Sync();
    const Rect own = rect();
    const Vec3 local = transform().localPosition();
    return {local.x + own.x, local.y + own.y, own.width, own.height};
}

void RectTransform::GetWorldCorners(std::array<Vec3, 4>& corners) const {
    Sync();
    const Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.x, r.y, 0.0f});
    corners[1] = t.TransformPoint({r.x, r.yMax(), 0.0f});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0.0f});
    corners[3] = t.TransformPoint({r.xMax(), r.y, 0.0f});
}

Rect RectTransform::worldBounds() const {
    std::array<Vec3, 4> corners;
    GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vec3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    std::array<Vec3, 4> c;
    GetWorldCorners(c);
    // Inside a convex quad: on the same side of all four edges (either winding,
    // since a negative scale mirrors it). Edges count as inside.
    const float s0 = Side(c[0], c[1], point);
    const float s1 = Side(c[1], c[2], point);
    const float s2 = Side(c[2], c[3], point);
    const float s3 = Side(c[3], c[0], point);
    const bool noneNegative = s0 >= 0 && s1 >= 0 && s2 >= 0 && s3 >= 0;
    const bool nonePositive = s0 <= 0 && s1 <= 0 && s2 <= 0 && s3 <= 0;
    const Rect r = rect();
    return r.width > 0 && r.height > 0 && (noneNegative || nonePositive);
}

void RectTransform::ApplyLayout() const {
    Sync();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent == nullptr ? nullptr : parent->gameObject().GetComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent == nullptr ? Rect{} : parent->rect();
}

Vec2 RectTransform::AnchorReference(Rect parentRect) const {
    const Vec2 point = Lerp(anchorMin_, anchorMax_, pivot_);
    return {parentRect.x + point.x * parentRect.width, parentRect.y + point.y * parentRect.height};
}

Canvas* RectTransform::OwnCanvas() const {
    const std::uint64_t version = gameObject().componentsVersion();
    if (!ownCanvasKnown_ || ownCanvasVersion_ != version) {
        ownCanvas_ = gameObject().GetComponent<Canvas>();
        ownCanvasVersion_ = version;
        ownCanvasKnown_ = true;
    }
    return ownCanvas_;
}

Canvas* RectTransform::DrivingCanvas() const {
    Canvas* canvas = OwnCanvas();
    return canvas != nullptr && canvas->DrivesItsRect() ? canvas : nullptr;
}

LayoutGroup* RectTransform::DrivingLayoutGroup() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr || !gameObject().activeSelf()) {
        return nullptr;
    }
    return EnabledLayoutGroupOn(parent->gameObject());
}

LayoutGroup* RectTransform::EnabledLayoutGroupOn(const GameObject& object) {
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->enabled() ? group : nullptr;
}

void RectTransform::Sync() const {
    SyncAndMeasure();
}

Rect RectTransform::SyncAndMeasure() const {
    return LayOutIn(LayOutAbove());
}

Rect RectTransform::LayOutAbove() const {
    // The nearest rectangle above is laid out first: its place is part of ours.
    // Its rectangle comes back from its own layout, so the chain above is walked
    // once, not again for each rectangle in it.
    const Transform* parent = transform().parent();
    for (const Transform* above = parent; above != nullptr; above = above->parent()) {
        if (const auto* rectAbove = above->gameObject().GetComponent<RectTransform>()) {
            const Rect aboveRect = rectAbove->SyncAndMeasure();
            // Only a rectangle on the parent itself is the one we are laid out in.
            return above == parent ? aboveRect : Rect{};
        }
    }
    return Rect{};
}

Rect RectTransform::LayOutIn(const Rect& parentRect) const {
    return LayOutIn(parentRect, DrivingLayoutGroup());
}

Rect RectTransform::LayOutIn(const Rect& parentRect, const LayoutGroup* group) const {
    Transform& t = transform();
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->PlaceRoot(t);
        anchoredPosition_ = {};
        written_ = XY(t.localPosition());
        laidOut_ = true;
        return RectIn(parentRect);
    }

    const Vec3 local = t.localPosition();
    const Vec2 reference = AnchorReference(parentRect);
    if (group != nullptr) {
        anchoredPosition_ = group->SlotPositionOf(*this) - reference;
    } else if (!laidOut_) {
        // First layout: the Transform's place (from a template, or set before the
        // rectangle was added) is where the object is.
        anchoredPosition_ = XY(local) - reference;
    } else if (local.x != written_.x || local.y != written_.y) {
        anchoredPosition_ = anchoredPosition_ + (XY(local) - written_);
    }
    written_ = reference + anchoredPosition_;
    laidOut_ = true;
    if (written_.x != local.x || written_.y != local.y) {
        t.SetLocalPosition({written_.x, written_.y, local.z});
    }
    return RectIn(parentRect);
}

}  // namespace Platform::UI
