/*
 * Looks up the hit's body, transform and object through its collider; a cast that hit nothing has
 * none, so the three accessors give null.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace zv {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

GameObject* RaycastHit2D::gameObject() const {
    return collider != nullptr ? collider->gameObject() : nullptr;
}

}  // namespace zv
