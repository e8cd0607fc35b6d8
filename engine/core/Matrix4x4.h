#pragma once

#include "engine/core/Vector3.h"

namespace zv {

// An affine transform (rotation, scale, translation). Rotations are Euler angles in degrees,
// applied about z, then x, then y, as the usual game-engine convention has it.
struct Matrix4x4 {
    // m[row][col]; the last row is always 0 0 0 1.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 translation, Vector3 eulerDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverse of an affine matrix; a singular one (zero scale) gives the identity.
    Matrix4x4 Inverse() const;

    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace zv
