/*
 * Keeps a box's size and turns it into a Box2D polygon in the body's space, refusing sizes or
 * transforms that would leave it too small.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace zv {

void BoxCollider2D::SetSize(Vector2 size) {
    // The comparison is negated so that NaN, which fails every comparison, is refused too.
    if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("[BoxCollider2D::SetSize] Size must be positive, got ({}, {}) on '{}'", size.x, size.y,
                   name());
        return;
    }
    size_ = size;
    ShapeChanged();
}

bool BoxCollider2D::BuildShape(const Affine2D& toBody, ColliderShape& out) const {
    const Vector2 h = size_ * 0.5f;
    const Vector2 o = offset();
    const Vector2 corners[4] = {toBody.Apply({o.x - h.x, o.y - h.y}), toBody.Apply({o.x + h.x, o.y - h.y}),
                                toBody.Apply({o.x + h.x, o.y + h.y}), toBody.Apply({o.x - h.x, o.y + h.y})};
    // Box2D welds points closer than its slop and cannot take a flat polygon.
    const Vector2 e1 = corners[1] - corners[0];
    const Vector2 e2 = corners[3] - corners[0];
    // The cross product gives the parallelogram's area, which catches a box sheared flat though
    // both sides are long: edges (1, 0) and (1, 0) give 0.
    const float area = std::fabs(e1.x * e2.y - e1.y * e2.x);
    if (e1.Magnitude() < kMinExtent || e2.Magnitude() < kMinExtent || area < kMinExtent * kMinExtent)
        return false;
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) points[i].Set(corners[i].x, corners[i].y);
    out.isCircle = false;
    // Set builds a convex hull, so corners whose order a mirroring transform reversed are still
    // accepted.
    out.polygon.Set(points, 4);
    return true;
}

}  // namespace zv
