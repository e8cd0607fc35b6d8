/*
 * Builds, combines, applies and inverts affine transforms that act on column vectors, with the
 * translation in the last column. TRS scales first, then rotates, then translates. The point,
 * vector and inverse code relies on the last row being 0 0 0 1 and never reads it.
 */
#include "engine/core/Matrix4x4.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace zv {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 e, Vector3 s) {
    const float cx = std::cos(e.x * Mathf::Deg2Rad), sx = std::sin(e.x * Mathf::Deg2Rad);
    const float cy = std::cos(e.y * Mathf::Deg2Rad), sy = std::sin(e.y * Mathf::Deg2Rad);
    const float cz = std::cos(e.z * Mathf::Deg2Rad), sz = std::sin(e.z * Mathf::Deg2Rad);
    // R = Ry * Rx * Rz (z applied first).
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Matrix4x4 out;
    const float sc[3] = {s.x, s.y, s.z};
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns applies the scale along the local axes, before the rotation.
        for (int col = 0; col < 3; ++col) out.m[row][col] = r[row][col] * sc[col];
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    return out;
}

// The right-hand matrix acts first: (a * b) moves a point as b would, then as a would, so a
// parent's matrix goes on the left of its child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[row][k] * o.m[k][col];
            out.m[row][col] = sum;
        }
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, so it suits directions and offsets; the length still changes with
// scale.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper 3x3 block as its adjugate over the determinant, then derives the translation
// from that result.
Matrix4x4 Matrix4x4::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // The determinant is the product of the scales, so tiny scales count as singular too: 0.00001
    // on each axis gives 1e-15 and returns the identity, while 0.001 gives 1e-9 and is inverted.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Matrix4x4 out;
    out.m[0][0] = (e * i - f * h) * inv;
    out.m[0][1] = (c * h - b * i) * inv;
    out.m[0][2] = (b * f - c * e) * inv;
    out.m[1][0] = (f * g - d * i) * inv;
    out.m[1][1] = (a * i - c * g) * inv;
    out.m[1][2] = (c * d - a * f) * inv;
    out.m[2][0] = (d * h - e * g) * inv;
    out.m[2][1] = (b * g - a * h) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t = Translation();
    // The inverse must undo the translation after the linear part, hence -(inverse block * t).
    // With scale 2 and translation 4 on x, this is 0.5 * 4 = 2, so the stored offset is -2 and x =
    // 4 maps back to 0.
    const Vector3 it = out.MultiplyVector(t);
    out.m[0][3] = -it.x;
    out.m[1][3] = -it.y;
    out.m[2][3] = -it.z;
    return out;
}

}  // namespace zv
