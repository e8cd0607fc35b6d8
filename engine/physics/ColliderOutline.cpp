/*
 * Walks each enabled body of a world and each of its fixtures, and appends one world-space outline
 * per fixture. Entries already in the output list stay, so a caller that wants a fresh list clears
 * it first.
 */
#include "engine/physics/ColliderOutline.h"

#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace zv {

void AppendColliderOutlines(const PhysicsWorld2D& world, std::vector<ColliderOutline>& out) {
    for (const b2Body* body = world.box2d().GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2Transform& xf = body->GetTransform();
        for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            ColliderOutline o;
            o.collider = ColliderOf(f);
            o.trigger = f->IsSensor();
            o.awake = body->IsAwake() && body->GetType() != b2_staticBody;
            o.isStatic = body->GetType() == b2_staticBody;
            if (f->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
                o.circle = true;
                o.centre = FromB2(b2Mul(xf, circle->m_p));
                // The radius needs no transform, since a body's transform only rotates and moves.
                o.radius = circle->m_radius;
            } else {
                // This cast relies on every fixture that is not a circle being a polygon, the two
                // kinds ColliderShape can hold.
                const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
                o.centre = FromB2(xf.p);
                for (int i = 0; i < polygon->m_count; ++i)
                    o.points.push_back(FromB2(b2Mul(xf, polygon->m_vertices[i])));
            }
            // The move hands over the corner list without copying it; o is made anew for each
            // fixture.
            out.push_back(std::move(o));
        }
    }
}

}  // namespace zv
