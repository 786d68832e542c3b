#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/math/Vector.h"

namespace Platform {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The
// scene is a plane: x to the right, y up, z only orders what is drawn; rotation
// is in degrees, counter-clockwise about the view axis.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // The parent, or null for a root object.
    Transform* parent() const { return parent_; }

    // Re-parents this object (null makes it a root). With `worldPositionStays`,
    // the local values are recomputed so the object keeps its place, turn and
    // size in the world; otherwise the local values are kept as they are.
    // Moving an object under itself or one of its descendants is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }

    // Position among the parent's children, which is also the drawing order.
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    bool IsChildOf(const Transform& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 value) { SetLocal(localPosition_, value); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 value) { SetLocal(localScale_, value); }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { SetLocal(localRotation_, degrees); }

    // World-space values.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;

    // A point in this object's local space expressed in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Scene;
    friend class GameObject;

    void Detach();
    // Drops the parent link without touching the parent (which is going).
    void LoseParent();

    // The world transform, kept until this object's or an ancestor's local values or
    // parent change: most objects do not move in a frame, and reading a world value
    // then costs no walk up the hierarchy.
    const Affine& World() const;
    void InvalidateWorld();
    template <class T>
    void SetLocal(T& field, T value) {
        if (!(field == value)) {
            field = value;
            InvalidateWorld();
        }
    }

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    float localRotation_ = 0.0f;
    mutable Affine world_;
    mutable bool worldValid_ = false;
};

}  // namespace Platform
