#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace zv {

// Where something is drawn: an unrotated rectangle in reference pixels (y up) and a rotation
// about a pivot point, counter-clockwise in degrees.
struct Placement {
    Rect rect;
    Vector2 pivot;
    float angle = 0.0f;

    static Placement Of(Rect r) { return {r, r.center(), 0.0f}; }
    // The same rotation for a rectangle inside this one.
    Placement With(Rect inner) const { return {inner, pivot, angle}; }
};

struct Flip {
    bool x = false;
    bool y = false;
};

}  // namespace zv
