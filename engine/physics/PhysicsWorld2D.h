#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PileSleep.h"
#include "engine/physics/TransformSync.h"

#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace zv {

class Box2DHooks;
class Collider2D;
class Physics2D;
class Rigidbody2D;
class Scene;

// One scene's Box2D world and the bodies and colliders of that scene's active objects. A step:
// Transforms changed by game code move their bodies and colliders, Box2D steps, kinematic bodies
// are tested by hand against static and kinematic ones (Box2D makes no contacts for those),
// Transforms follow the bodies, and the contact callbacks go out.
class PhysicsWorld2D {
public:
    PhysicsWorld2D(Physics2D& physics, Scene& scene);
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
    ~PhysicsWorld2D();

    Scene& scene() const { return *scene_; }
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // Components enter and leave through these (their OnEnable / OnDisable).
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    // Makes the Box2D body again after a type change; contacts that still touch go on.
    void RebuildBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    // The collider's size, offset or trigger flag changed.
    void RebuildCollider(Collider2D& c);
    // Game code changed the body's Transform: the body (and its colliders) follow now.
    void SyncBody(Rigidbody2D& rb);
    // The layer rules changed: for one body's colliders, or for all when rb is nullptr.
    void Refilter(Rigidbody2D* rb);

    // One fixed step of dt seconds, callbacks included.
    void Step(float dt);
    // Bodies and colliders take the Transforms' current poses now instead of at the next step.
    void SyncTransforms();
    // The bodies and colliders whose objects now belong to another scene.
    void FindStrays(std::vector<Rigidbody2D*>& bodies, std::vector<Collider2D*>& colliders);

    b2World& box2d() const { return *world_; }
    // A static body without shapes at the origin, what joints hold bodies to; made on first use.
    b2Body& GroundBody();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const ContactTracker& contacts() const { return tracker_; }

private:
    template <typename T>
    static void RemoveFromSlots(std::vector<T*>& list, T& item);
    void SyncCollider(Collider2D& c);
    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    void Reattach(Collider2D& c);
    Rigidbody2D* OwnerOf(const Collider2D& c) const;
    void BuildFixture(Collider2D& c, const Affine2D& toBody);
    void PlaceStaticBody(Collider2D& c, const Pose2D& pose);
    void WakeTouching(b2Fixture& fixture);
    void CollectTouching();
    void CollectKinematicOverlaps(Rigidbody2D& rb);

    Physics2D& physics_;
    Scene* scene_;
    ContactTracker tracker_;
    std::unique_ptr<Box2DHooks> hooks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<ObservedContact> touching_;  // kept between steps to reuse its memory
    PileSleep pileSleep_;
};

}  // namespace zv
