#pragma once

#include "engine/core/Vector2.h"

#include <vector>

namespace zv {

class Collider2D;
class PhysicsWorld2D;

// What the debug drawing shows of one collider, in world units: a polygon (corners counter-
// clockwise) or a circle, whether it is a trigger, and whether its body is awake.
struct ColliderOutline {
    const Collider2D* collider = nullptr;
    bool circle = false;
    std::vector<Vector2> points;  // polygon corners; empty for a circle
    Vector2 centre;               // circle centre, or the polygon's body position
    float radius = 0.0f;
    bool trigger = false;
    bool awake = false;     // false for sleeping bodies and static colliders
    bool isStatic = false;  // a static collider or a static body
};

// Appends the outlines of the world's simulated colliders.
void AppendColliderOutlines(const PhysicsWorld2D& world, std::vector<ColliderOutline>& out);

}  // namespace zv
