#pragma once

#include "engine/core/Vector2.h"

#include <memory>
#include <vector>

namespace zv {

// A 2D region as a signed distance field: Distance is negative inside, positive outside, in
// pixels (exact or close to it near the edge, which is all anti-aliasing needs). Coordinates are
// canvas pixels with the origin at the top-left and y pointing down. Shapes are immutable values
// that share their parts, so combining them is cheap.
class Shape {
public:
    struct Bounds {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
    };

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    static Shape Rect(float x, float y, float width, float height) {
        return RoundedRect(x, y, width, height, 0);
    }
    static Shape RoundedRect(float x, float y, float width, float height, float radius);
    // Any simple polygon, convex or not; corners are sharp (Inflated rounds them).
    static Shape Polygon(std::vector<Vector2> points);
    static Shape RegularPolygon(Vector2 centre, int sides, float radius, float rotationDegrees = 0);
    // `count` rays from the centre out to `radius`, each `duty` (0 to 1) of its sector wide.
    static Shape Sunburst(Vector2 centre, float radius, int count, float duty, float rotationDegrees = 0);
    static Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius,
                      float rotationDegrees = 0);
    // A thick line through the points with round ends and joins.
    static Shape Line(Vector2 from, Vector2 to, float thickness) { return Polyline({from, to}, thickness); }
    static Shape Polyline(std::vector<Vector2> points, float thickness);

    // Grown by `amount` pixels on every side (rounding corners); negative shrinks.
    Shape Inflated(float amount) const;
    // The band of `width` pixels centred on the edge: an outline.
    Shape Border(float width) const;
    Shape Translated(Vector2 offset) const;
    Shape Rotated(float degrees, Vector2 pivot) const;
    Shape Union(const Shape& other) const;
    // Merges with a rounded fillet of about `radius` pixels where the two meet: soft silhouettes.
    Shape SmoothUnion(const Shape& other, float radius) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    // The same shape with its distances sampled once at the pixel centres of its box grown by
    // `margin`, and read back by bilinear interpolation there (exactly outside it). Painting a
    // complex shape several times (outline, fill, shading) then costs one lookup per pixel each.
    Shape Baked(float margin) const;

    float Distance(Vector2 p) const;
    // Box holding every point with Distance ≤ 0.
    Bounds bounds() const;

    struct Node;

private:
    explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

}  // namespace zv
