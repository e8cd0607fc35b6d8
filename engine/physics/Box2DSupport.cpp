/*
 * Decides overlap by measuring the gap between two placed shapes with Box2D's distance query.
 */
#include "engine/physics/Box2DSupport.h"

namespace zv {
namespace {

// Shapes closer than this count as touching (world units).
constexpr float kTouchDistance = 1e-5f;

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    // Only polygons lose their radius; a circle without its own would shrink to its centre point.
    if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0.0f;
    if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0.0f;
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads this on entry: zero means no earlier simplex to start from.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= kTouchDistance;
}

}  // namespace zv
