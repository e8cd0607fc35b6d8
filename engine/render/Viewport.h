#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"

namespace zv {

// Where the reference screen sits in an output of some size: scaled to fit and centred, with bars
// on the sides that do not match. Maps reference pixels (y up) to output pixels (y down) and back.
struct Viewport {
    int outputWidth = Screen::kReferenceWidth;
    int outputHeight = Screen::kReferenceHeight;
    float scale = 1.0f;    // output pixels per reference pixel
    float offsetX = 0.0f;  // output pixels left of the game area
    float offsetY = 0.0f;  // output pixels above it

    static Viewport Fit(int width, int height);

    Vector2 ToOutput(Vector2 reference) const {
        return {offsetX + reference.x * scale,
                offsetY + (static_cast<float>(Screen::kReferenceHeight) - reference.y) * scale};
    }
    Vector2 ToReference(Vector2 output) const {
        return {(output.x - offsetX) / scale,
                static_cast<float>(Screen::kReferenceHeight) - (output.y - offsetY) / scale};
    }
    // The game area in output pixels (y down: x, y is the top-left corner).
    Rect GameArea() const {
        return {offsetX, offsetY, static_cast<float>(Screen::kReferenceWidth) * scale,
                static_cast<float>(Screen::kReferenceHeight) * scale};
    }
};

inline Viewport Viewport::Fit(int width, int height) {
    Viewport v;
    v.outputWidth = width;
    v.outputHeight = height;
    const float sx = static_cast<float>(width) / static_cast<float>(Screen::kReferenceWidth);
    const float sy = static_cast<float>(height) / static_cast<float>(Screen::kReferenceHeight);
    v.scale = sx < sy ? sx : sy;
    v.offsetX = (static_cast<float>(width) - static_cast<float>(Screen::kReferenceWidth) * v.scale) * 0.5f;
    v.offsetY = (static_cast<float>(height) - static_cast<float>(Screen::kReferenceHeight) * v.scale) * 0.5f;
    return v;
}

}  // namespace zv
