#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace zv {

struct ColorStop {
    float position;  // 0 to 1 along the gradient
    Color color;
};

// What a shape is filled with: one colour, or a linear or radial gradient through colour stops
// (interpolated in straight alpha, clamped past the ends). Positions are canvas pixels.
class Paint {
public:
    // Implicit, so a plain colour can be passed wherever a paint is expected.
    Paint(Color color) : kind_(Kind::Solid), stops_{{0.0f, color}} {}

    static Paint Linear(Vector2 from, Vector2 to, Color first, Color last) {
        return Linear(from, to, {{0.0f, first}, {1.0f, last}});
    }
    static Paint Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return Radial(centre, radius, {{0.0f, inner}, {1.0f, outer}});
    }
    static Paint Radial(Vector2 centre, float radius, std::vector<ColorStop> stops);

    Color At(Vector2 p) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vector2 a, Vector2 b, std::vector<ColorStop> stops);
    Color AtPosition(float t) const;

    Kind kind_;
    Vector2 a_{}, b_{};  // linear: from, to; radial: centre, (radius, unused)
    std::vector<ColorStop> stops_;
};

}  // namespace zv
