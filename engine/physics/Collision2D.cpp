/*
 * Answers object, transform and tag queries through the other side's collider; without one, the
 * pointers are null and the tag comparison is false.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace zv {

GameObject* Collision2D::gameObject() const {
    return collider != nullptr ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

bool Collision2D::CompareTag(std::string_view tag) const {
    return collider != nullptr && collider->CompareTag(tag);
}

}  // namespace zv
