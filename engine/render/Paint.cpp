/*
 * Turns a canvas position into a colour. At reduces the point to one number along the gradient, by
 * projection for a linear paint and by distance for a radial one, and AtPosition blends the two
 * stops around it. Both rely on the constructor, which sorts the stops and leaves at least one.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace zv {

Paint::Paint(Kind kind, Vector2 a, Vector2 b, std::vector<ColorStop> stops)
    : kind_(kind), a_(a), b_(b), stops_(std::move(stops)) {
    if (stops_.empty()) stops_.push_back({0.0f, Color::Clear()});
    // Stable, so stops at one position keep their given order and form a hard edge: with red then
    // blue at 0.5, t = 0.5 gives red and anything just above starts from blue.
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const ColorStop& x, const ColorStop& y) { return x.position < y.position; });
}

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops) {
    return Paint(Kind::Linear, from, to, std::move(stops));
}

Paint Paint::Radial(Vector2 centre, float radius, std::vector<ColorStop> stops) {
    // The radius is stored in b_.x, which At divides by, so it is kept above zero.
    return Paint(Kind::Radial, centre, {std::max(radius, 1e-3f), 0.0f}, std::move(stops));
}

Color Paint::AtPosition(float t) const {
    if (t <= stops_.front().position) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const ColorStop& hi = stops_[i];
        if (t <= hi.position) {
            const ColorStop& lo = stops_[i - 1];
            const float span = hi.position - lo.position;
            return Color::Lerp(lo.color, hi.color, span > 0 ? (t - lo.position) / span : 1.0f);
        }
    }
    return stops_.back().color;
}

Color Paint::At(Vector2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return stops_.front().color;
        case Kind::Linear: {
            const Vector2 d = b_ - a_;
            const float len2 = Vector2::Dot(d, d);
            // From (0, 0) to (10, 0), the point (2.5, 7) gives 25 / 100 = 0.25. Coinciding ends
            // give 0 instead of a division by zero.
            return AtPosition(len2 > 0 ? Vector2::Dot(p - a_, d) / len2 : 0.0f);
        }
        case Kind::Radial:
            return AtPosition((p - a_).Magnitude() / b_.x);
    }
    return stops_.front().color;
}

}  // namespace zv
