/*
 * Measures rectangles in world space from two opposite corners, the pair on which position,
 * rectangle and containment all rest.
 */
#include "framework/core/extensions/CommonExtensions.h"

#include <array>

#include "platform/ui/RectTransform.h"

namespace Modules::Common::Extensions {
namespace {

// World corners 0 (bottom left) and 2 (top right).
std::array<Platform::Vec3, 2> DiagonalCorners(const Platform::UI::RectTransform& rect) {
    std::array<Platform::Vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return {corners[0], corners[2]};
}

}  // namespace

Platform::Vec3 CommonExtensions::GetWorldPosition(const Platform::UI::RectTransform& source) {
    const auto [bottomLeft, topRight] = DiagonalCorners(source);
    // The middle of a diagonal is the rectangle's centre even when it is rotated: (0, 0, 0) and
    // (4, 2, 0) give (2, 1, 0).
    return (bottomLeft + topRight) * 0.5f;
}

Platform::Rect CommonExtensions::GetWorldRect(const Platform::UI::RectTransform& rectTransform) {
    const auto [bottomLeft, topRight] = DiagonalCorners(rectTransform);
    // The sizes are signed: corners (2, 1) and (5, 3) give 3 by 2, but a half turn in the plane
    // swaps the corners and makes both negative.
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

bool CommonExtensions::FullyContains(const Platform::UI::RectTransform& rectTransform,
                                     const Platform::UI::RectTransform& other) {
    const Platform::Rect outer = GetWorldRect(rectTransform);
    const Platform::Rect inner = GetWorldRect(other);
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
}

}  // namespace Modules::Common::Extensions
