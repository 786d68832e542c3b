#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

struct Affine {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty ; z' = sz*z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine Local(Vec3 position, float degrees, Vec3 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
                position.x,       position.y,     scale.z,         position.z};
    }

    Affine Then(const Affine& child) const {
        return {a * child.a + c * child.b,
                b * child.a + d * child.b,
                a * child.c + c * child.d,
                b * child.c + d * child.d,
                a * child.tx + c * child.ty + tx,
                b * child.tx + d * child.ty + ty,
                sz * child.sz,
                sz * child.tz + tz};
    }

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }

    Vec3 ApplyInverse(Vec3 p) const {
        const float determinant = a * d - b * c;
        if (determinant == 0.0f || sz == 0.0f) {
            return {};
        }
        const float x = p.x - tx;
        const float y = p.y - ty;
        return {(d * x - c * y) / determinant, (-b * x + a * y) / determinant, (p.z - tz) / sz};
    }
};

Affine WorldOf(const Transform& transform) {
    const Affine local =
        Affine::Local(transform.localPosition(), transform.localRotation(), transform.localScale());
    if (transform.parent() == nullptr) {
        return local;
    }
    return WorldOf(*transform.parent()).Then(local);
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        return;
    }
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    Detach();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }

    if (worldPositionStays) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = worldRotation - parent_->rotation();
            const Vec3 parentScale = parent_->lossyScale();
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
    return WorldOf(*this).Apply({});
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
}

float Transform::rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->rotation() + localRotation_;
}

Vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    return parent_->lossyScale() * localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return WorldOf(*this).Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return WorldOf(*this).ApplyInverse(world);
}

}  // namespace Platform
