#pragma once

#include "engine/physics/Collision2D.h"

class b2Contact;
class b2Fixture;

namespace zv {

// Where and how fast two colliders met, as the second of them sees it: normals point from the
// first into the second, and the velocity is the first's minus the second's (units per second).
struct ContactData {
    std::array<ContactPoint2D, Collision2D::kMaxContacts> points{};
    int count = 0;
    Vector2 relativeVelocity;

    // The same contact seen from the first collider.
    ContactData Flipped() const;

    // From a touching Box2D contact, as fixture B sees it.
    static ContactData FromContact(const b2Contact& contact);
    // From the shapes of two fixtures (contacts Box2D does not make: kinematic against static).
    static ContactData FromFixtures(const b2Fixture& first, const b2Fixture& second);
};

}  // namespace zv
