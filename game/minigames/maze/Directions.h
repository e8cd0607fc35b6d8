#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

// Directions and positions on the maze's grid, in world units: nodes sit on multiples of 0.5.
namespace game::maze {

inline constexpr zv::Vector2 kUp{0.0f, 1.0f};
inline constexpr zv::Vector2 kDown{0.0f, -1.0f};
inline constexpr zv::Vector2 kLeft{-1.0f, 0.0f};
inline constexpr zv::Vector2 kRight{1.0f, 0.0f};
inline constexpr zv::Vector2 kNone{0.0f, 0.0f};

inline bool IsNone(zv::Vector2 d) {
    return d.x == 0.0f && d.y == 0.0f;
}

// Two positions are the same spot when they lie closer than 1e-5 units.
inline bool SameSpot(zv::Vector2 a, zv::Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

// One coordinate snapped onto the 0.5 grid when it lies within about 0.15 of it: tenths, rounded
// half to even, move one tenth onto a multiple of five.
inline float SnapToHalf(float coordinate) {
    int v = static_cast<int>(std::nearbyint(coordinate * 10.0f));
    if ((v + 1) % 5 == 0) {
        v += 1;
    } else if ((v - 1) % 5 == 0) {
        v -= 1;
    }
    return static_cast<float>(v) / 10.0f;
}

inline zv::Vector2 SnapToHalf(zv::Vector2 p) {
    return {SnapToHalf(p.x), SnapToHalf(p.y)};
}

// Tenths, rounded half to even: where a ray's hit lands on the grid of wall faces.
inline zv::Vector2 RoundToTenths(zv::Vector2 p) {
    return {std::nearbyint(p.x * 10.0f) / 10.0f, std::nearbyint(p.y * 10.0f) / 10.0f};
}

}  // namespace game::maze
