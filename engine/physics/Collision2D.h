#pragma once

#include "engine/core/Vector2.h"

#include <array>
#include <string_view>

namespace zv {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a contact, in world units. The normal is a unit vector that points from the other
// collider into the receiving one (a ball lying on the ground gets an upward normal).
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    // Negative while the shapes overlap, in world units.
    float separation = 0.0f;
};

// What a collision callback receives, seen from the receiving object. As in the usual engines,
// `collider` and `rigidbody` are the other side; `otherCollider` and `otherRigidbody` are the
// receiver's own. The pointers stay valid during the callback.
struct Collision2D {
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of the other side relative to the receiver where they touched (units per second):
    // a body falling onto a platform gives the platform a downward relative velocity.
    Vector2 relativeVelocity;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    // Contact points of an enter; an exit has none.
    int contactCount = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
    bool CompareTag(std::string_view tag) const;
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace zv
