#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/Image.h"

namespace Platform {

// The visible part of a filled image as a polygon drawn as a fan of triangles
// around its first point, in the rectangle's normalised space: 0..1 on both axes,
// origin at the lower left. Linear fills give the four corners of the visible
// part; radial fills give the wedge's centre followed by the points where its
// edge meets the rectangle's border, in sweep order. Nothing visible gives no points.
std::vector<Vec2> FillPolygon(const UI::FillShape& shape);

}  // namespace Platform
