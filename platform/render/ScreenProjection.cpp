/*
 * Finds how world points land on the screen by asking a camera where three pixels lie in the world
 * and inverting that mapping. The factories pick the camera, from a canvas's root or from the
 * scene, and fall back to the identity, in which world units are pixels. ToScreen then only
 * applies the stored origin and axes.
 */
#include "platform/render/ScreenProjection.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

// Far enough apart that rounding in the camera's conversion does not matter.
constexpr float kSampleStep = 100.0f;

// The outermost canvas at or above `canvas`.
const UI::Canvas& RootOf(const UI::Canvas& canvas) {
    const UI::Canvas* root = &canvas;
    // Goes on to the top of the hierarchy, past objects without a canvas, as the last canvas found
    // is the outermost.
    for (const Transform* above = canvas.transform().parent(); above != nullptr; above = above->parent()) {
        if (const auto* found = above->gameObject().GetComponent<UI::Canvas>()) {
            root = found;
        }
    }
    return *root;
}

}  // namespace

ScreenProjection ScreenProjection::Of(const UI::ICanvasCamera& camera) {
    // world = w0 + pixel.x * a + pixel.y * b; solve for pixel.
    const Vec3 w0 = camera.ScreenToWorldPoint({0.0f, 0.0f});
    const Vec3 wx = camera.ScreenToWorldPoint({kSampleStep, 0.0f});
    const Vec3 wy = camera.ScreenToWorldPoint({0.0f, kSampleStep});
    // How far the world point moves for one pixel along x, then along y. For an upright camera at
    // 0.01 units per pixel, `a` is (0.01, 0) and the inverse x axis is (100, 0).
    const Vec2 a{(wx.x - w0.x) / kSampleStep, (wx.y - w0.y) / kSampleStep};
    const Vec2 b{(wy.x - w0.x) / kSampleStep, (wy.y - w0.y) / kSampleStep};
    const float determinant = a.x * b.y - b.x * a.y;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) {
        return {};
    }
    // The inverse of the matrix [a b] (columns).
    const Vec2 inverseX{b.y / determinant, -a.y / determinant};
    const Vec2 inverseY{-b.x / determinant, a.x / determinant};
    ScreenProjection projection;
    projection.xAxis_ = inverseX;
    projection.yAxis_ = inverseY;
    // Chosen so that `w0` lands on pixel (0, 0).
    projection.origin_ = Vec2{0.0f, 0.0f} - (inverseX * w0.x + inverseY * w0.y);
    return projection;
}

ScreenProjection ScreenProjection::ForWorld(const Scene& scene) {
    if (const Camera* camera = Camera::Main(scene)) {
        return Of(*camera);
    }
    return {};
}

ScreenProjection ScreenProjection::ForCanvas(const UI::Canvas& canvas, const Scene& scene) {
    const UI::Canvas& root = RootOf(canvas);
    // Tested first, so a camera set on an overlay canvas has no effect.
    if (root.renderMode() == UI::RenderMode::ScreenSpaceOverlay) {
        return {};
    }
    if (const UI::ICanvasCamera* camera = root.worldCamera().Get()) {
        return Of(*camera);
    }
    if (root.renderMode() == UI::RenderMode::ScreenSpaceCamera) {
        return {};
    }
    return ForWorld(scene);
}

Vec2 ScreenProjection::ToScreen(Vec3 world) const {
    return origin_ + xAxis_ * world.x + yAxis_ * world.y;
}

Vec2 ScreenProjection::pixelsPerUnit() const {
    // Lengths, so a turned camera gives the same scale as an upright one.
    return {std::hypot(xAxis_.x, xAxis_.y), std::hypot(yAxis_.x, yAxis_.y)};
}

}  // namespace Platform
