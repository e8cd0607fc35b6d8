#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <optional>
#include <vector>

class b2Fixture;
class b2PolygonShape;
class b2Shape;
class b2World;
struct b2Transform;

namespace zv {

class Collider2D;

// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::Everything();
    bool triggers = true;
    // Whether casts see the colliders they start in (at distance 0) or pass them by.
    bool startInColliders = true;
};

// Casts and overlap tests against one Box2D world. With `all` false the answer has at most one
// entry: the nearest hit, or for overlaps the collider made first. Lengths are world units,
// angles degrees.
class PhysicsQuery {
public:
    PhysicsQuery(const b2World& world, QueryFilter filter) : world_(world), filter_(filter) {}

    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, bool all) const;
    std::vector<RaycastHit2D> BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                      float distance, bool all) const;
    std::vector<Collider2D*> OverlapPoint(Vector2 point, bool all) const;
    std::vector<Collider2D*> OverlapBox(Vector2 centre, Vector2 size, float angle, bool all) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 centre, float radius, bool all) const;

private:
    bool Accepts(const b2Fixture& fixture) const;
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, bool all) const;
    std::optional<RaycastHit2D> CastAgainst(const b2Fixture& fixture, const b2PolygonShape& box,
                                            const b2Transform& start, Vector2 direction, float length) const;

    const b2World& world_;
    QueryFilter filter_;
};

}  // namespace zv
