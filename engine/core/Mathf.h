/*
 * Constexpr and inline float helpers for angles, clamping, interpolation, stepping, comparison and
 * conversion to int.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace zv {

// Small float helpers with the names game code expects.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // Requires lo <= hi, as std::clamp does.
    static constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on the target prevents overshoot: from 0 to 10 in steps of 3 gives 3, 6,
        // 9, 10.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + std::copysign(maxDelta, target - current);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude but never drops below 1e-6: about 0.001
        // near 1000.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace zv
