/*
 * Keeps a circle's radius and builds its Box2D shape in the body's space.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace zv {

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::Error("[CircleCollider2D::SetRadius] Radius must be positive, got {} on '{}'", radius, name());
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

bool CircleCollider2D::BuildShape(const Affine2D& toBody, ColliderShape& out) const {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scales 2 and 3
    // gives 1.5.
    const float r = radius_ * toBody.MaxScale();
    if (r < kMinExtent) return false;
    const Vector2 centre = toBody.Apply(offset());
    out.isCircle = true;
    out.circle.m_p.Set(centre.x, centre.y);
    out.circle.m_radius = r;
    return true;
}

}  // namespace zv
