/*
 * Turns a fill shape into polygon points: linear fills take the visible rectangle's corners,
 * radial ones collect border points tagged with their angular progress and sort them. Progress is
 * measured in the sweep's own direction, so one ascending sort serves clockwise and
 * counter-clockwise fills alike.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Platform {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kTiny = 1e-6f;

// Where the ray from `centre` (inside the unit square or on its border) at
// `degrees` leaves the square.
Vec2 BorderPoint(Vec2 centre, float degrees) {
    const Vec2 direction{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    // Each axis the ray moves along gives a distance to the side ahead, and the nearest side is
    // the exit; an axis with almost no movement is skipped to avoid dividing by about zero. From
    // (0.5, 0.5) at 0 degrees only x counts: 0.5 / 1 = 0.5, which gives (1, 0.5).
    float distance = std::numeric_limits<float>::infinity();
    if (direction.x > kTiny) {
        distance = std::min(distance, (1.0f - centre.x) / direction.x);
    } else if (direction.x < -kTiny) {
        distance = std::min(distance, -centre.x / direction.x);
    }
    if (direction.y > kTiny) {
        distance = std::min(distance, (1.0f - centre.y) / direction.y);
    } else if (direction.y < -kTiny) {
        distance = std::min(distance, -centre.y / direction.y);
    }
    distance = std::max(distance, 0.0f);
    // Rounding can land the point slightly outside the square, hence the clamp.
    return {std::clamp(centre.x + direction.x * distance, 0.0f, 1.0f),
            std::clamp(centre.y + direction.y * distance, 0.0f, 1.0f)};
}

// How far `degrees` lies along a sweep from `start` in the sweep's direction, in [0, 360).
float Progress(float start, float degrees, bool counterClockwise) {
    const float turn = counterClockwise ? degrees - start : start - degrees;
    // fmod keeps the sign of the turn, so a negative one needs a full circle added:
    // counter-clockwise from 90 to 0 is -90, which becomes 270.
    const float wrapped = std::fmod(turn, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

std::vector<Vec2> FillPolygon(const UI::FillShape& shape) {
    using UI::FillMethod;
    if (shape.method == FillMethod::Horizontal || shape.method == FillMethod::Vertical) {
        const Rect& r = shape.visible;
        if (r.width <= 0.0f || r.height <= 0.0f) {
            return {};
        }
        return {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    }

    const float sweep = std::clamp(shape.sweepDegrees, -360.0f, 360.0f);
    if (std::abs(sweep) <= kTiny) {
        return {};
    }
    const bool counterClockwise = sweep > 0.0f;
    const float extent = std::abs(sweep);
    const Vec2 centre = shape.centre;

    // The border points of the wedge: its two edges, and every corner of the
    // square that lies strictly inside the sweep.
    struct Stop {
        float progress;
        Vec2 point;
    };
    std::vector<Stop> stops{{0.0f, BorderPoint(centre, shape.startDegrees)}};
    constexpr Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2 corner : corners) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        // A corner that coincides with the centre has no direction from it, and is already the
        // polygon's first point.
        if (std::abs(dx) <= kTiny && std::abs(dy) <= kTiny) {
            continue;
        }
        const float angle = std::atan2(dy, dx) / kDegrees;
        const float progress = Progress(shape.startDegrees, angle, counterClockwise);
        // Corners on the wedge's edges are left out because the two BorderPoint stops cover them.
        // From 90 degrees with sweep -180 about the middle, (1, 1) has progress 45 and (1, 0) has
        // 135, so both are kept; (0, 0) at 225 and (0, 1) at 315 are not.
        if (progress > kTiny && progress < extent - kTiny) {
            stops.push_back({progress, corner});
        }
    }
    // For a full circle this stop lands back at the first one, which closes the fan.
    stops.push_back({extent, BorderPoint(centre, shape.startDegrees + sweep)});
    std::sort(stops.begin(), stops.end(),
              [](const Stop& a, const Stop& b) { return a.progress < b.progress; });

    std::vector<Vec2> polygon{centre};
    for (const Stop& stop : stops) {
        polygon.push_back(stop.point);
    }
    return polygon;
}

}  // namespace Platform
