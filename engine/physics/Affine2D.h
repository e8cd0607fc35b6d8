#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"

#include <algorithm>
#include <cmath>

namespace zv {

// A 2D affine map: x' = a x + b y + tx, y' = c x + d y + ty. It carries a collider's shape from
// its object's space into its body's space (rotation, scale, mirroring and offset of children).
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // The x/y part of a 3D transform (what a 2D game sees of it).
    static Affine2D FromMatrix(const Matrix4x4& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[0][3], m.m[1][3]};
    }
    // A rigid pose: rotation by `angle` radians, then translation.
    static Affine2D Pose(float x, float y, float angle) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        return {cs, -sn, sn, cs, x, y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    // Inverse of a rigid pose (rotation and translation only).
    Affine2D InverseRigid() const {
        // The transpose undoes a rotation.
        return {a, c, b, d, -(a * tx + c * ty), -(b * tx + d * ty)};
    }
    // The larger of the two axis scales, for circles.
    float MaxScale() const { return std::max(std::hypot(a, c), std::hypot(b, d)); }

    bool NearlyEquals(const Affine2D& o, float eps = 1e-5f) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
};

}  // namespace zv
