/*
 * Passes Box2D's callbacks on: Physics2D answers whether two fixtures' colliders may collide, and
 * the tracker captures each beginning contact.
 */
#include "engine/physics/Box2DHooks.h"

#include "engine/physics/Box2DSupport.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"

namespace zv {

bool Box2DHooks::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return physics_.ShouldCollide(*ColliderOf(fixtureA), *ColliderOf(fixtureB));
}

void Box2DHooks::BeginContact(b2Contact* contact) {
    tracker_.CaptureBegin(*contact);
}

}  // namespace zv
