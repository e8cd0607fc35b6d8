/*
 * Answers casts and overlap questions against a Box2D world in terms of colliders. A ray goes
 * through Box2D's own ray cast; the others gather candidate fixtures by bounding box and then test
 * each one exactly. Every candidate must pass Accepts, and the results are sorted at the end, so
 * the answer does not depend on the order in which Box2D finds things. Asking for one result still
 * sorts what was found and keeps the first.
 */
#include "engine/physics/PhysicsQuery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

float CastLength(float distance) {
    if (!(distance > 0.0f)) return 0.0f;  // negative or NaN
    return std::min(distance, Physics2D::kMaxCastDistance);
}

// Colliders that a cast starts in all have distance 0, so the instance ID breaks the tie.
void SortHits(std::vector<RaycastHit2D>& hits, bool all) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
}

void SortColliders(std::vector<Collider2D*>& found, bool all) {
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    if (!all && found.size() > 1) found.erase(found.begin() + 1, found.end());
}

bool ValidSize(Vector2 size, const char* operation) {
    if (size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y)) return true;
    Log::Error("[Physics2D::{}] Box size must be positive, got ({}, {})", operation, size.x, size.y);
    return false;
}

}  // namespace

// The layer is read from the game object at the time of the query, so a layer changed since the
// last step already counts.
bool PhysicsQuery::Accepts(const b2Fixture& fixture) const {
    if (fixture.IsSensor() && !filter_.triggers) return false;
    return filter_.layers.Contains(ColliderOf(&fixture)->gameObject()->layer());
}

std::vector<RaycastHit2D> PhysicsQuery::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                bool all) const {
    std::vector<RaycastHit2D> hits;
    const Vector2 dir = direction.Normalized();
    const float length = CastLength(distance);
    // Box2D's ray test reports no circle or polygon that contains the origin, so these are looked
    // up apart and given distance 0 and a normal that faces back along the ray.
    if (filter_.startInColliders) {
        for (Collider2D* c : OverlapPoint(origin, true)) hits.push_back({c, origin, -dir, 0.0f, 0.0f});
    }
    // Box2D asserts that a ray has a length, so a zero direction or distance leaves just the start
    // overlaps.
    if (length > 0.0f && dir != Vector2::Zero()) {
        struct Callback final : b2RayCastCallback {
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                if (!query->Accepts(*f)) return -1.0f;
                Collider2D* c = ColliderOf(f);
                // A collider already listed, for example at distance 0, gets no second entry.
                if (std::any_of(hits->begin(), hits->end(),
                                [c](const RaycastHit2D& h) { return h.collider == c; })) {
                    return -1.0f;
                }
                hits->push_back({c, FromB2(point), FromB2(normal), fraction * length, fraction});
                // Fixtures come in no fixed order: hits at 0.8 and then 0.3 are both in the list,
                // and SortHits keeps the one at 0.3.
                return all ? 1.0f : fraction;  // the nearest hit clips the ray
            }
            const PhysicsQuery* query = nullptr;
            std::vector<RaycastHit2D>* hits = nullptr;
            float length = 0.0f;
            bool all = false;
        } callback;
        callback.query = this;
        callback.hits = &hits;
        callback.length = length;
        callback.all = all;
        world_.RayCast(&callback, ToB2(origin), ToB2(origin + dir * length));
    }
    SortHits(hits, all);
    return hits;
}

std::vector<RaycastHit2D> PhysicsQuery::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, bool all) const {
    std::vector<RaycastHit2D> hits;
    if (!ValidSize(size, "BoxCast")) return hits;
    const Vector2 dir = direction.Normalized();
    const float length = dir == Vector2::Zero() ? 0.0f : CastLength(distance);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    const b2Transform start(ToB2(origin), b2Rot(angle * Mathf::Deg2Rad));
    b2Transform end = start;
    end.p += ToB2(dir * length);
    // The box slides without turning, so the bounds of its first and last pose together cover the
    // whole path. On a slanted cast they also cover corners it never reaches; CastAgainst drops
    // those candidates.
    b2AABB swept;
    b2AABB last;
    box.ComputeAABB(&swept, start, 0);
    box.ComputeAABB(&last, end, 0);
    swept.Combine(last);
    QueryFixtures(world_, swept, [&](b2Fixture* f) {
        if (!Accepts(*f)) return true;
        if (auto hit = CastAgainst(*f, box, start, dir, length)) hits.push_back(*hit);
        return true;
    });
    SortHits(hits, all);
    return hits;
}

// Gives the contact of the moving box with one fixture, or nothing when they do not meet within
// the length. An overlap at the start is settled first, then b2ShapeCast finds the approach and
// its result is corrected to the real outlines.
std::optional<RaycastHit2D> PhysicsQuery::CastAgainst(const b2Fixture& fixture, const b2PolygonShape& box,
                                                      const b2Transform& start, Vector2 dir,
                                                      float length) const {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    Collider2D* c = ColliderOf(&fixture);
    // b2ShapeCast reports nothing for shapes that overlap at the start.
    if (ShapesOverlap(shape, xf, box, start)) {
        if (!filter_.startInColliders) return std::nullopt;
        return RaycastHit2D{c, FromB2(start.p), -dir, 0.0f, 0.0f};
    }
    // Below this line length is above zero, which the division for the fraction needs.
    if (length <= 0.0f) return std::nullopt;
    b2ShapeCastInput input;
    // The fixture is A and the box B, so the output normal points out of the fixture towards the
    // box.
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(&box, 0);
    input.transformA = xf;
    input.transformB = start;
    input.translationB = ToB2(dir * length);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return std::nullopt;
    // b2ShapeCast stops while the shapes are still `sigma` apart on their core outlines: the
    // polygon skin for two polygons, nothing extra for a circle. Travel on to the true contact.
    const float radiusA = std::max(input.proxyA.m_radius, b2_polygonRadius);
    const float radiusB = std::max(input.proxyB.m_radius, b2_polygonRadius);
    const float sigma = std::max(b2_polygonRadius, radiusA + radiusB - b2_polygonRadius);
    const float trueRadiusA = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
    const float cosine = std::fabs(b2Dot(output.normal, ToB2(dir)));
    // Moving along dir closes the gap only by the cosine of the angle to the normal: with a cosine
    // of 0.5, a gap of 0.01 takes 0.02 more travel. The lower bound avoids a division by zero on a
    // grazing path.
    const float travelled = output.lambda * length + (sigma - trueRadiusA) / std::max(cosine, 1e-6f);
    if (travelled > length) return std::nullopt;  // the true outlines never meet within the cast
    // Box2D puts the point on the outline grown by radiusA. For a polygon this takes it back to
    // the real edge; for a circle larger than the skin it changes nothing.
    const b2Vec2 point = output.point - (radiusA - trueRadiusA) * output.normal;
    return RaycastHit2D{c, FromB2(point), FromB2(output.normal), travelled, travelled / length};
}

std::vector<Collider2D*> PhysicsQuery::OverlapPoint(Vector2 point, bool all) const {
    std::vector<Collider2D*> found;
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    QueryFixtures(world_, box, [&](b2Fixture* f) {
        if (Accepts(*f) && f->TestPoint(p)) found.push_back(ColliderOf(f));
        return true;
    });
    SortColliders(found, all);
    return found;
}

std::vector<Collider2D*> PhysicsQuery::OverlapBox(Vector2 centre, Vector2 size, float angle, bool all) const {
    if (!ValidSize(size, "OverlapBox")) return {};
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    return OverlapShape(box, b2Transform(ToB2(centre), b2Rot(angle * Mathf::Deg2Rad)), all);
}

std::vector<Collider2D*> PhysicsQuery::OverlapCircle(Vector2 centre, float radius, bool all) const {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::Error("[Physics2D::OverlapCircle] Radius must be positive, got {}", radius);
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    return OverlapShape(circle, b2Transform(ToB2(centre), b2Rot(0.0f)), all);
}

// The bounds are a first sieve: a 2 by 2 box turned 45 degrees has bounds about 2.83 wide, and a
// fixture that lies just in one of their corners is dropped by ShapesOverlap.
std::vector<Collider2D*> PhysicsQuery::OverlapShape(const b2Shape& shape, const b2Transform& xf,
                                                    bool all) const {
    std::vector<Collider2D*> found;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    QueryFixtures(world_, box, [&](b2Fixture* f) {
        if (Accepts(*f) && ShapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), shape, xf)) {
            found.push_back(ColliderOf(f));
        }
        return true;
    });
    SortColliders(found, all);
    return found;
}

}  // namespace zv
