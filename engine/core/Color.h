/*
 * Holds a colour as four floats and does plain component-wise arithmetic on it, usable in constant
 * expressions. Results are not clamped: sums can pass 1 and differences can fall below 0. Alpha
 * takes part in the operators like the other components.
 */
#pragma once

#include <cstdint>

namespace zv {

// A linear RGBA colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 8-bit components, e.g. Color::Rgb(0xFF, 0xC8, 0x3D).
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        // Only scales, so 0xC8 (200) becomes about 0.784; no gamma conversion is applied.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // For 0xFFC83D the shifts pick out 0xFF, 0xC8 and 0x3D. Bits above the lowest 24 are
        // ignored, so alpha comes from its own parameter.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // With t outside 0 to 1 this extrapolates: from 0 to 1, t = 1.5 gives 1.5.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace zv
