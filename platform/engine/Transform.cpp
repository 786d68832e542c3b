/*
 * Links transforms into a tree and turns local values into world ones. Points go through an affine
 * transform that World() caches on first use and InvalidateWorld() drops, while rotation and scale
 * are worked out by walking up the parents on each call. Whatever changes a parent link or local
 * value must leave the cache invalid for the whole subtree.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

namespace Platform {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A cycle would leave the upward walks, such as those of IsChildOf and rotation(), without an
    // end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        return;
    }
    // Read while the old parent is still linked, since all three values depend on it.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    Detach();
    parent_ = parent;
    // Detach returns early for a root, so a root's cached world value has to be dropped here.
    InvalidateWorld();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }

    // The fields are written directly because this object's cache is still invalid: only the
    // parent's World() is used below.
    if (worldPositionStays) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = worldRotation - parent_->rotation();
            const Vec3 parentScale = parent_->lossyScale();
            // An axis the parent scales to zero cannot be divided out and takes the world scale
            // unchanged; otherwise a world scale of 6 under a parent scale of 2 gives 3.
            auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
            localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                           divide(worldScale.z, parentScale.z)};
        }
    }
}

void Transform::Detach() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    InvalidateWorld();
}

void Transform::LoseParent() {
    parent_ = nullptr;
    InvalidateWorld();
}

void Transform::InvalidateWorld() {
    // A valid world value implies a valid parent's, so below an invalid one every
    // value is invalid already: the walk stops there.
    if (!worldValid_) {
        return;
    }
    worldValid_ = false;
    for (Transform* child : children_) {
        child->InvalidateWorld();
    }
}

const Affine& Transform::World() const {
    if (!worldValid_) {
        const Affine local = Affine::Local(localPosition_, localRotation_, localScale_);
        // Asking the parent first also makes its cache valid, which keeps the rule InvalidateWorld
        // relies on.
        world_ = parent_ == nullptr ? local : parent_->World().Then(local);
        worldValid_ = true;
    }
    return world_;
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, when the list is one shorter: for the first of three siblings,
    // index 5 becomes 2, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->children_.size());
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = parent_; current != nullptr; current = current->parent_) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

Vec3 Transform::position() const {
    return World().Apply({});
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ == nullptr ? world : parent_->InverseTransformPoint(world));
}

float Transform::rotation() const {
    // The sum is not wrapped: 350 degrees under a parent at 20 gives 370.
    return parent_ == nullptr ? localRotation_ : parent_->rotation() + localRotation_;
}

Vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    return parent_->lossyScale() * localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return World().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return World().ApplyInverse(world);
}

}  // namespace Platform
