/*
 * Builds 2D shapes as trees of distance-field nodes and answers distance queries by walking them.
 * The leaves (circle, ellipse, rectangle, polygon, polyline, sunburst) compute a distance
 * directly, while the other nodes ask their children and adjust or combine the answers. Each node
 * works out its bounding box in its constructor from its own geometry or its children's boxes, so
 * reading the bounds never walks the tree. A Distance call does walk it, which makes deep trees
 * costly per pixel; baking replaces that walk by a grid lookup.
 */
#include "engine/render/Shape.h"

#include "engine/core/Mathf.h"
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

// Base of every tree node. Constructors must fill box so that it covers the region where Distance
// is zero or less, because parent nodes and the baked grid are sized from it.
struct Shape::Node {
    Bounds box;
    virtual ~Node() = default;
    virtual float Distance(Vector2 p) const = 0;
};

namespace {

using Node = Shape::Node;
using Bounds = Shape::Bounds;

Bounds Grow(Bounds b, float amount) {
    return {b.minX - amount, b.minY - amount, b.maxX + amount, b.maxY + amount};
}
Bounds Merge(Bounds a, Bounds b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}
// Boxes that do not meet give a result with a minimum above its maximum, which stands for an empty
// area.
Bounds Overlap(Bounds a, Bounds b) {
    return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
            std::min(a.maxY, b.maxY)};
}
// Starts from an inside-out box so that the first point replaces all four sides. With no points
// the box stays inside out.
Bounds OfPoints(const std::vector<Vector2>& points) {
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector2 p : points) b = Merge(b, {p.x, p.y, p.x, p.y});
    return b;
}

struct CircleNode final : Node {
    Vector2 c;
    float r;
    CircleNode(Vector2 centre, float radius) : c(centre), r(radius) {
        box = {c.x - r, c.y - r, c.x + r, c.y + r};
    }
    float Distance(Vector2 p) const override { return (p - c).Magnitude() - r; }
};

// The first-order distance estimate |p/r|·(|p/r| − 1)/|p/r²|: exact on the edge, close near it.
struct EllipseNode final : Node {
    Vector2 c, r;
    // The radii are kept above zero because Distance divides by them and by their squares.
    EllipseNode(Vector2 centre, Vector2 radii)
        : c(centre), r{std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)} {
        box = {c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y};
    }
    float Distance(Vector2 p) const override {
        const Vector2 q = p - c;
        const float k0 = Vector2{q.x / r.x, q.y / r.y}.Magnitude();
        const float k1 = Vector2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Magnitude();
        // At the centre k1 is zero and the estimate would divide by zero. The nearest edge there
        // is the smaller radius away.
        if (k1 < 1e-6f) return -std::min(r.x, r.y);
        return k0 * (k0 - 1.0f) / k1;
    }
};

struct RoundedRectNode final : Node {
    Vector2 c, half;
    float radius;
    // The radius is limited to half the shorter side: 100 asked of a 60 by 40 box becomes 20.
    // Width and height must not be negative, or the clamp's limits would be reversed.
    RoundedRectNode(float x, float y, float w, float h, float rad)
        : c{x + w / 2, y + h / 2}, half{w / 2, h / 2}, radius(std::clamp(rad, 0.0f, std::min(w, h) / 2)) {
        box = {x, y, x + w, y + h};
    }
    // Measures to an inner box shrunk by the radius, then takes the radius off, which rounds the
    // corners. By symmetry one quadrant is enough, hence the fabs. For a 100 by 40 box at the
    // origin with radius 10, the point (110, 20) gives qx = 20 and qy = -10, so 20 + 0 - 10 = 10
    // pixels outside; the centre gives 0 - 10 - 10 = -20.
    float Distance(Vector2 p) const override {
        const float qx = std::fabs(p.x - c.x) - (half.x - radius);
        const float qy = std::fabs(p.y - c.y) - (half.y - radius);
        const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }
};

// Projects p on the line and clamps the fraction h to the segment's ends. From (0, 0) to (10, 0),
// the point (13, 4) has h = 1.3, clamped to 1, so its distance is 5. A zero-length segment is
// treated as the point a, which avoids dividing by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Vector2::Dot(ba, ba);
    const float h = len2 > 0 ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Magnitude();
}

struct PolygonNode final : Node {
    std::vector<Vector2> v;
    explicit PolygonNode(std::vector<Vector2> points) : v(std::move(points)) { box = OfPoints(v); }
    float Distance(Vector2 p) const override {
        // Fewer than three points enclose nothing, so every query is far outside.
        if (v.size() < 3) return std::numeric_limits<float>::max();
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included without
        // repeating the first point.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, v[j], v[i]));
            // Even-odd crossing test of a ray towards +x.
            if ((v[i].y > p.y) != (v[j].y > p.y) &&
                p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    }
};

struct PolylineNode final : Node {
    std::vector<Vector2> v;
    float halfWidth;
    PolylineNode(std::vector<Vector2> points, float thickness)
        : v(std::move(points)), halfWidth(thickness / 2) {
        box = Grow(OfPoints(v), halfWidth);
    }
    float Distance(Vector2 p) const override {
        if (v.empty()) return std::numeric_limits<float>::max();
        // Starting from the first point makes a single-point line a round dot of the given
        // thickness.
        float d = (p - v[0]).Magnitude();
        for (size_t i = 1; i < v.size(); ++i) d = std::min(d, SegmentDistance(p, v[i - 1], v[i]));
        return d - halfWidth;
    }
};

struct InflateNode final : Node {
    std::shared_ptr<const Node> s;
    float amount;
    InflateNode(std::shared_ptr<const Node> shape, float a) : s(std::move(shape)), amount(a) {
        box = Grow(s->box, a);
    }
    // Lowering the whole field moves the zero line outwards: a point 3 pixels outside becomes -2
    // with an amount of 5.
    float Distance(Vector2 p) const override { return s->Distance(p) - amount; }
};

struct BorderNode final : Node {
    std::shared_ptr<const Node> s;
    float half;
    BorderNode(std::shared_ptr<const Node> shape, float width) : s(std::move(shape)), half(width / 2) {
        box = Grow(s->box, half);
    }
    // Folding the field with fabs makes both sides of the edge positive, so with a width of 4 the
    // points from -2 to 2 count as inside.
    float Distance(Vector2 p) const override { return std::fabs(s->Distance(p)) - half; }
};

// Rotation and translation keep distances, so the child's field can be read at the mapped point.
struct TransformNode final : Node {
    std::shared_ptr<const Node> s;
    Vector2 pivot, offset;
    float cosA, sinA;
    TransformNode(std::shared_ptr<const Node> shape, float degrees, Vector2 pivot_, Vector2 offset_)
        : s(std::move(shape)),
          pivot(pivot_),
          offset(offset_),
          cosA(std::cos(degrees * Mathf::Deg2Rad)),
          sinA(std::sin(degrees * Mathf::Deg2Rad)) {
        // The box encloses the child's four turned corners, not the shape itself, so it can be
        // loose: a circle turned by 45 degrees gets a box about 1.41 times as wide. Chained
        // rotations widen it each time.
        const Bounds b = s->box;
        const Vector2 corners[4] = {{b.minX, b.minY}, {b.maxX, b.minY}, {b.minX, b.maxY}, {b.maxX, b.maxY}};
        std::vector<Vector2> mapped;
        for (Vector2 c : corners) mapped.push_back(Forward(c));
        box = OfPoints(mapped);
    }
    // Maps child to parent: turn about the pivot, then shift. Distance must undo exactly these
    // steps in reverse order, so change both together.
    Vector2 Forward(Vector2 p) const {
        const Vector2 q = p - pivot;
        return Vector2{q.x * cosA - q.y * sinA, q.x * sinA + q.y * cosA} + pivot + offset;
    }
    // Goes from parent to child: the offset comes off first, then the transposed matrix turns the
    // point back about the pivot.
    float Distance(Vector2 p) const override {
        const Vector2 q = p - offset - pivot;
        return s->Distance(Vector2{q.x * cosA + q.y * sinA, -q.x * sinA + q.y * cosA} + pivot);
    }
};

enum class Op { Union, Subtract, Intersect, Smooth };

// Joins two fields with min and max. Only Smooth reads k, which must then be above zero because it
// is a divisor.
struct CombineNode final : Node {
    std::shared_ptr<const Node> a, b;
    Op op;
    float k;
    CombineNode(std::shared_ptr<const Node> a_, std::shared_ptr<const Node> b_, Op o, float k_ = 0)
        : a(std::move(a_)), b(std::move(b_)), op(o), k(k_) {
        switch (op) {
            case Op::Union:
                box = Merge(a->box, b->box);
                break;
            case Op::Smooth:
                // The blend lowers the smaller distance by at most k / 4, reached where both are
                // equal, so the fillet can bulge that far past the plain union.
                box = Grow(Merge(a->box, b->box), k / 4);
                break;
            case Op::Subtract:
                // Cutting away can only remove area, so the first shape's box still covers the
                // result.
                box = a->box;
                break;
            case Op::Intersect:
                box = Overlap(a->box, b->box);
                break;
        }
    }
    float Distance(Vector2 p) const override {
        const float da = a->Distance(p), db = b->Distance(p);
        switch (op) {
            case Op::Union:
                return std::min(da, db);
            case Op::Subtract:
                // Negating b swaps its inside and outside, so this is an intersection with
                // everything that is not b.
                return std::max(da, -db);
            case Op::Intersect:
                return std::max(da, db);
            case Op::Smooth: {
                // Polynomial smooth minimum: blends the fields within k of each other.
                const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
                return db + (da - db) * h - k * h * (1.0f - h);
            }
        }
        return da;
    }
};

struct SunburstNode final : Node {
    Vector2 c;
    float radius, period, halfRay, rotation;
    SunburstNode(Vector2 centre, float r, int count, float duty, float degrees)
        : c(centre),
          radius(r),
          period(2.0f * Mathf::PI / static_cast<float>(std::max(1, count))),
          halfRay(std::clamp(duty, 0.0f, 1.0f) * period / 2),
          rotation(degrees * Mathf::Deg2Rad) {
        box = {c.x - r, c.y - r, c.x + r, c.y + r};
    }
    float Distance(Vector2 p) const override {
        const Vector2 q = p - c;
        const float r = q.Magnitude();
        // Folds all sectors into one, with the ray's middle at half a period. With four rays of
        // duty 0.5 the period is 90 degrees and halfRay 22.5: angle 0 folds to 45, 22.5 degrees
        // inside the edge, while angle 45 falls mid-gap, 22.5 outside.
        float a = std::fmod(std::atan2(q.y, q.x) - rotation + 0.5f * period, period);
        // fmod keeps the sign of its input, so negative angles need lifting into the range from 0
        // to period.
        if (a < 0) a += period;
        const float off = std::fabs(a - 0.5f * period) - halfRay;  // radians beside the ray's edge
        // Turns the angle into the sideways distance to the ray's edge line. The clamp stops at a
        // right angle because the sine would shrink again beyond it.
        const float side = r * std::sin(std::clamp(off, -Mathf::PI / 2, Mathf::PI / 2));
        return std::max(side, r - radius);
    }
};

// Keeps the child as well as the samples, because points outside the grid are still answered by
// it.
struct BakedNode final : Node {
    std::shared_ptr<const Node> s;
    int x0, y0, w, h;  // the grid's first pixel and size
    std::vector<float> d;
    BakedNode(std::shared_ptr<const Node> shape, float margin) : s(std::move(shape)) {
        box = s->box;
        x0 = static_cast<int>(std::floor(box.minX - margin));
        y0 = static_cast<int>(std::floor(box.minY - margin));
        // A cell needs two samples in each direction, hence the minimum of 2. A box from 10 to 20
        // with margin 2 gives x0 = 8 and w = 15, sampled at 8.5 up to 22.5.
        w = std::max(2, static_cast<int>(std::ceil(box.maxX + margin)) - x0 + 1);
        h = std::max(2, static_cast<int>(std::ceil(box.maxY + margin)) - y0 + 1);
        d.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                d[static_cast<size_t>(y * w + x)] =
                    s->Distance({static_cast<float>(x0 + x) + 0.5f, static_cast<float>(y0 + y) + 0.5f});
    }
    float Distance(Vector2 p) const override {
        // The half pixel matches the sampling above, so a query at a pixel centre has zero
        // fractions and returns its stored sample unchanged.
        const float fx = p.x - 0.5f - static_cast<float>(x0), fy = p.y - 0.5f - static_cast<float>(y0);
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        // Reading a cell touches the next column and row too, so the last ones also fall back to
        // the child.
        if (ix < 0 || iy < 0 || ix + 1 >= w || iy + 1 >= h) return s->Distance(p);
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        const float* r0 = &d[static_cast<size_t>(iy * w + ix)];
        const float* r1 = r0 + w;
        const float top = r0[0] + (r0[1] - r0[0]) * tx, bottom = r1[0] + (r1[1] - r1[0]) * tx;
        return top + (bottom - top) * ty;
    }
};

// Places points at equal angles, asking radiusOf for each one's radius. As y points down, taking
// off 90 degrees puts the first point at the top and the rest follow clockwise: four points go up,
// right, down, left.
std::vector<Vector2> Ring(Vector2 c, int count, float rotationDegrees, auto radiusOf) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float a = (rotationDegrees - 90.0f) * Mathf::Deg2Rad +
                        2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        const float r = radiusOf(i);
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

}  // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape(std::make_shared<CircleNode>(centre, radius));
}
Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    return Shape(std::make_shared<EllipseNode>(centre, radii));
}
Shape Shape::RoundedRect(float x, float y, float width, float height, float radius) {
    return Shape(std::make_shared<RoundedRectNode>(x, y, width, height, radius));
}
Shape Shape::Polygon(std::vector<Vector2> points) {
    return Shape(std::make_shared<PolygonNode>(std::move(points)));
}
Shape Shape::RegularPolygon(Vector2 centre, int sides, float radius, float rotationDegrees) {
    return Polygon(Ring(centre, std::max(3, sides), rotationDegrees, [radius](int) { return radius; }));
}
Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees) {
    // Outer and inner corners alternate, so five points make ten corners 36 degrees apart,
    // starting with an outer one at the top.
    return Polygon(Ring(centre, 2 * std::max(2, points), rotationDegrees,
                        [=](int i) { return i % 2 == 0 ? outerRadius : innerRadius; }));
}
Shape Shape::Sunburst(Vector2 centre, float radius, int count, float duty, float rotationDegrees) {
    return Shape(std::make_shared<SunburstNode>(centre, radius, count, duty, rotationDegrees));
}
Shape Shape::Polyline(std::vector<Vector2> points, float thickness) {
    return Shape(std::make_shared<PolylineNode>(std::move(points), thickness));
}

Shape Shape::Inflated(float amount) const {
    return Shape(std::make_shared<InflateNode>(node_, amount));
}
Shape Shape::Border(float width) const {
    return Shape(std::make_shared<BorderNode>(node_, width));
}
Shape Shape::Translated(Vector2 offset) const {
    return Shape(std::make_shared<TransformNode>(node_, 0.0f, Vector2{}, offset));
}
Shape Shape::Rotated(float degrees, Vector2 pivot) const {
    return Shape(std::make_shared<TransformNode>(node_, degrees, pivot, Vector2{}));
}
Shape Shape::Union(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(node_, other.node_, Op::Union));
}
Shape Shape::SmoothUnion(const Shape& other, float radius) const {
    // The lower limit keeps the blend's division by k valid; a radius of zero then behaves almost
    // like a plain union.
    return Shape(std::make_shared<CombineNode>(node_, other.node_, Op::Smooth, std::max(radius, 1e-3f)));
}
Shape Shape::Subtract(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(node_, other.node_, Op::Subtract));
}
Shape Shape::Intersect(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(node_, other.node_, Op::Intersect));
}

Shape Shape::Baked(float margin) const {
    if (PixelCanvas::DryRun::Active()) return *this;  // nothing will be painted with it
    return Shape(std::make_shared<BakedNode>(node_, std::max(0.0f, margin)));
}

float Shape::Distance(Vector2 p) const {
    return node_->Distance(p);
}
Shape::Bounds Shape::bounds() const {
    return node_->box;
}

}  // namespace zv
