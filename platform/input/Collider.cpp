/*
 * Stores a box or circle and tests world points against it in the object's local space.
 */
#include "platform/input/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Platform {

void Collider::SetBox(Vec2 size, Vec2 offset) {
    shape_ = ColliderShape::Box;
    size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    offset_ = offset;
}

void Collider::SetCircle(float radius, Vec2 offset) {
    shape_ = ColliderShape::Circle;
    radius_ = std::max(radius, 0.0f);
    offset_ = offset;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    const Vec3 scale = transform().lossyScale();
    // A zero scale flattens the shape, and the transform then has no inverse to bring the point
    // back.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    const Vec3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    const float dx = local.x - offset_.x;
    const float dy = local.y - offset_.y;
    if (shape_ == ColliderShape::Circle) {
        return radius_ > 0.0f && dx * dx + dy * dy <= radius_ * radius_;
    }
    // A box of width 2 with offset x 1 spans local x from 0 to 2, both ends included.
    return size_.x > 0.0f && size_.y > 0.0f && std::abs(dx) <= size_.x * 0.5f &&
           std::abs(dy) <= size_.y * 0.5f;
}

}  // namespace Platform
