#pragma once

#include <cmath>
#include <numbers>

#include "platform/math/Vector.h"

namespace Platform {

// A plane transform with a separate depth: what a scene object's place, turn and
// size do to a point, composed from the root down.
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

}  // namespace Platform
