#pragma once

#include "engine/core/Vector2.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <utility>

namespace zv {

class Collider2D;

// Small glue between the engine's types and Box2D's (engine side only).

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Every fixture is made by a collider, which it names in its user data.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D offers the user data only through a non-const accessor.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Calls fn(b2Fixture*) for each fixture whose broad-phase box overlaps `box`; fn returns false
// to stop early.
template <typename Fn>
void QueryFixtures(const b2World& world, const b2AABB& box, Fn&& fn) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Fn& f) : fn(f) {}
        bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
        Fn& fn;
    } callback(fn);
    world.QueryAABB(&callback, box);
}

// Whether two shapes overlap or touch, on their true outlines: Box2D's own test counts the
// polygon skin (b2_polygonRadius) as part of the shape.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

inline bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    return ShapesOverlap(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(),
                         b.GetBody()->GetTransform());
}

}  // namespace zv
