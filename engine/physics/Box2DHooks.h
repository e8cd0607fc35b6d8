#pragma once

#include <box2d/box2d.h>

namespace zv {

class ContactTracker;
class Physics2D;

// The world's Box2D callbacks: the layer rules decide which fixtures may touch, and new
// collisions are noted (with their approach velocities) for the callbacks sent after the step.
class Box2DHooks final : public b2ContactListener, public b2ContactFilter {
public:
    Box2DHooks(const Physics2D& physics, ContactTracker& tracker) : physics_(physics), tracker_(tracker) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;

private:
    const Physics2D& physics_;
    ContactTracker& tracker_;
};

}  // namespace zv
