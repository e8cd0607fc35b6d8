#pragma once

#include "engine/core/Vector2.h"

namespace zv {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// The result of a ray or box cast; reads false when nothing was hit. Distances are world units
// along the cast; a cast that starts inside a collider hits it at distance 0 with the normal
// facing back along the cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    // Surface normal of the hit collider at the point, facing the caster.
    Vector2 normal;
    float distance = 0.0f;
    // Distance divided by the cast length.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace zv
