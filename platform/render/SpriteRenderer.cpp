/*
 * Keeps the sprite's size from going negative and gives its corners in the world, taken from a
 * rectangle centred on the object.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace Platform {

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
    const float halfWidth = size_.x * 0.5f;
    const float halfHeight = size_.y * 0.5f;
    const Transform& t = transform();
    // A size of (2, 1) has local corners at x -1 and 1, y -0.5 and 0.5.
    return {t.TransformPoint({-halfWidth, -halfHeight, 0.0f}),
            t.TransformPoint({-halfWidth, halfHeight, 0.0f}), t.TransformPoint({halfWidth, halfHeight, 0.0f}),
            t.TransformPoint({halfWidth, -halfHeight, 0.0f})};
}

}  // namespace Platform
