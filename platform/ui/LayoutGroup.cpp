#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

// Offset of a child's pivot from the start of the cross-axis room it sits in.
float AcrossOffset(ChildAlignment alignment, float room, float extent, float pivotFromStart) {
    switch (alignment) {
        case ChildAlignment::Start:
            return pivotFromStart * extent;
        case ChildAlignment::Center:
            return (room - extent) * 0.5f + pivotFromStart * extent;
        case ChildAlignment::End:
            return room - extent + pivotFromStart * extent;
    }
    return 0.0f;
}

bool TakesPlace(const GameObject& object) {
    return object.activeSelf() && !object.IsDestroying();
}

}  // namespace

Vec2 LayoutGroup::SlotPositionOf(const RectTransform& child) const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const Rect area = own == nullptr ? Rect{} : own->rect();
    const bool horizontal = axis_ == LayoutAxis::Horizontal;

    // Distance along the axis from the line's start to the child's leading edge.
    float along = horizontal ? padding_.left : padding_.top;
    for (const Transform* sibling : transform().children()) {
        const auto* rect = sibling->gameObject().GetComponent<RectTransform>();
        if (rect == nullptr || !TakesPlace(sibling->gameObject())) {
            continue;
        }
        if (rect == &child) {
            break;
        }
        const Vec2 extent = rect->size();
        along += (horizontal ? extent.x : extent.y) + spacing_;
    }

    const Vec2 extent = child.size();
    const Vec2 pivot = child.pivot();
    if (horizontal) {
        const float room = area.height - padding_.top - padding_.bottom;
        // Across a row, "start" is the top: measure down from it.
        const float down = AcrossOffset(alignment_, room, extent.y, 1.0f - pivot.y);
        return {area.x + along + pivot.x * extent.x, area.yMax() - padding_.top - down};
    }
    const float room = area.width - padding_.left - padding_.right;
    const float right = AcrossOffset(alignment_, room, extent.x, pivot.x);
    return {area.x + padding_.left + right, area.yMax() - along - (1.0f - pivot.y) * extent.y};
}

}  // namespace Platform::UI
