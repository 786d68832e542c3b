#pragma once

#include <array>

#include "platform/core/EnumInfo.h"
#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace Platform {

enum class ColliderShape { Box, Circle };

// An area of a scene object that the pointer can press: a box or a circle in
// the object's local space, so that it moves, turns and scales with the
// object. A press on it goes to the object's pointer-down handlers (see
// DeliverColliderPointerDown).
class Collider : public Component {
public:
    ColliderShape shape() const { return shape_; }
    // Width and height of the box, in local units.
    Vec2 size() const { return size_; }
    // Radius of the circle, in local units.
    float radius() const { return radius_; }
    // The shape's centre relative to the object, in local units.
    Vec2 offset() const { return offset_; }

    // Makes it a box; negative sizes are taken as zero.
    void SetBox(Vec2 size, Vec2 offset = {});
    // Makes it a circle; a negative radius is taken as zero.
    void SetCircle(float radius, Vec2 offset = {});

    // True when the world point lies in the shape (edges included). An empty
    // shape holds no point.
    bool OverlapPoint(Vec2 worldPoint) const;

private:
    ColliderShape shape_ = ColliderShape::Box;
    Vec2 size_{1.0f, 1.0f};
    float radius_ = 0.5f;
    Vec2 offset_{};
};

}  // namespace Platform

template <>
struct Platform::EnumInfo<Platform::ColliderShape> {
    static constexpr std::array members{EnumMember<ColliderShape>{ColliderShape::Box, "Box"},
                                        EnumMember<ColliderShape>{ColliderShape::Circle, "Circle"}};
};
