#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/math/Vector.h"
#include "platform/render/WorldRenderer.h"

namespace Platform {

// A sprite drawn in the world, centred on its object, `size` world units
// across before the object's scale, turned with the object and tinted by the
// colour. An empty sprite name draws a plain rectangle of the colour.
class SpriteRenderer : public WorldRenderer {
public:
    // The sprite's name in the sprite assets (assets/sprites/<name>.png).
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // Width and height in world units before the object's scale; negative
    // values are taken as zero.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    // Mirrors the sprite across its vertical axis.
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // The four corners in world space: bottom-left, top-left, top-right,
    // bottom-right (of the unmirrored sprite).
    std::array<Vec3, 4> WorldCorners() const;

private:
    std::string sprite_;
    Color color_{};
    Vec2 size_{1.0f, 1.0f};
    bool flipX_ = false;
};

}  // namespace Platform
