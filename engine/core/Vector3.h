/*
 * A small value type of three floats with componentwise arithmetic, usable in constant expressions
 * except where a square root is needed. Operators return new values and the compound ones change
 * the vector in place. Length, distance and normalizing all rest on Magnitude.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace zv {

// A 3D vector: positions (z orders sprites), Euler angles in degrees, scales.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed wherever a Vector3 is expected, with z set to 0. The way back is
    // explicit because it loses z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engines we mimic

    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Compares the floats exactly, without tolerance, so two results computed by different routes
    // may differ.
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector no longer than 0.000001 gives the zero vector instead of a division by almost
    // nothing, so callers can't count on length 1.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: from x 0 to x 10, t 0.5 gives 5 and t 1.5 runs on to 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace zv
