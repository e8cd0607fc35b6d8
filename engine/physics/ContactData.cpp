/*
 * Works out contact points, normals and relative velocity for two fixtures. The manifold comes
 * either from a live Box2D contact or from a direct collision test of the shapes, and both paths
 * end in FromManifold. Results follow the fixture order, first into second, and Flipped gives the
 * opposite view.
 */
#include "engine/physics/ContactData.h"

#include <box2d/box2d.h>

namespace zv {
namespace {

Vector2 ToVector(const b2Vec2& v) {
    return {v.x, v.y};
}

Vector2 VelocityAt(const b2Body& body, const b2Vec2& point) {
    return ToVector(body.GetLinearVelocityFromWorldPoint(point));
}

ContactData FromManifold(const b2Manifold& m, const b2Fixture& a, const b2Fixture& b) {
    const b2Body& bodyA = *a.GetBody();
    const b2Body& bodyB = *b.GetBody();
    ContactData d;
    if (m.pointCount == 0) {
        // With no contact point to measure at, the velocities of the centres of mass are used and
        // count stays 0.
        d.relativeVelocity = ToVector(bodyA.GetLinearVelocity() - bodyB.GetLinearVelocity());
        return d;
    }
    b2WorldManifold wm;
    // The manifold is stored in local coordinates; this yields world points, separations and one
    // normal, shared by the points, from A towards B.
    wm.Initialize(&m, bodyA.GetTransform(), a.GetShape()->m_radius, bodyB.GetTransform(),
                  b.GetShape()->m_radius);
    d.count = std::min(m.pointCount, Collision2D::kMaxContacts);
    for (int i = 0; i < d.count; ++i) {
        d.points[static_cast<size_t>(i)] = {ToVector(wm.points[i]), ToVector(wm.normal), wm.separations[i]};
    }
    // Measured at the first point, so spin counts too. If A falls at (0, -5) onto a resting B, the
    // result is (0, -5).
    d.relativeVelocity = VelocityAt(bodyA, wm.points[0]) - VelocityAt(bodyB, wm.points[0]);
    return d;
}

const b2CircleShape* Circle(const b2Fixture& f) {
    return static_cast<const b2CircleShape*>(f.GetShape());
}
const b2PolygonShape* Polygon(const b2Fixture& f) {
    return static_cast<const b2PolygonShape*>(f.GetShape());
}

// A polygon-against-circle pair must come with the polygon first.
b2Manifold Collide(const b2Fixture& a, const b2Fixture& b) {
    b2Manifold m;
    // b2Manifold leaves its count unset, and a circle-first pair with a polygon reaches no branch
    // below, so it must read as empty.
    m.pointCount = 0;
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    const bool circleA = a.GetType() == b2Shape::e_circle;
    const bool circleB = b.GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        b2CollideCircles(&m, Circle(a), xa, Circle(b), xb);
    } else if (circleB) {
        b2CollidePolygonAndCircle(&m, Polygon(a), xa, Circle(b), xb);
    } else if (!circleA) {
        b2CollidePolygons(&m, Polygon(a), xa, Polygon(b), xb);
    }
    return m;
}

}  // namespace

ContactData ContactData::Flipped() const {
    ContactData d = *this;
    // Only directions change sign; points and separations are the same from both sides.
    for (auto& p : d.points) p.normal = -p.normal;
    d.relativeVelocity = -relativeVelocity;
    return d;
}

ContactData ContactData::FromContact(const b2Contact& contact) {
    return FromManifold(*contact.GetManifold(), *contact.GetFixtureA(), *contact.GetFixtureB());
}

ContactData ContactData::FromFixtures(const b2Fixture& first, const b2Fixture& second) {
    // Box2D collides a polygon with a circle but not the other way round.
    if (first.GetType() == b2Shape::e_circle && second.GetType() != b2Shape::e_circle) {
        // The swapped call describes the contact as first sees it, and flipping restores the view
        // of second that callers expect.
        return FromManifold(Collide(second, first), second, first).Flipped();
    }
    return FromManifold(Collide(first, second), first, second);
}

}  // namespace zv
