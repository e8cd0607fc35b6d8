/*
 * Keeps a Box2D world in step with a scene's components. A collider with a Rigidbody2D on its
 * object or above it gets a fixture on that body; one without gets a static body of its own.
 * Attach and Detach make and undo this link, and SyncCollider redoes as much of it as a changed
 * layer, stamp, shape or owner calls for. bodies_ and colliders_ do not own their entries, and
 * each entry's slot_ is its index in the list. Step syncs first and sends the contact callbacks
 * last.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DHooks.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Lifetime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace zv {
namespace {

// Box2D's recommended solver iterations.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

template <typename T>
void PhysicsWorld2D::RemoveFromSlots(std::vector<T*>& list, T& item) {
    // Swap with the last entry; slots stay in step with positions.
    T* last = list.back();
    // With A, B, C, D, removing B puts D in slot 1: A, D, C. The item must be in this list, and
    // the list's order is not kept. Removing the last entry swaps it with itself.
    list[item.slot_] = last;
    last->slot_ = item.slot_;
    list.pop_back();
}

PhysicsWorld2D::PhysicsWorld2D(Physics2D& physics, Scene& scene)
    : physics_(physics),
      scene_(&scene),
      hooks_(std::make_unique<Box2DHooks>(physics, tracker_)),
      world_(std::make_unique<b2World>(ToB2(Physics2D::kDefaultGravity))) {
    // The world keeps bare pointers to the hooks. hooks_ is declared before world_, so it is
    // destroyed after it.
    world_->SetContactListener(hooks_.get());
    world_->SetContactFilter(hooks_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Normally empty: a scene's objects leave before its world. Anything left must not dangle.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->world_ = nullptr;
        c->attached_.Reset();
        c->hasBodyOwner_ = false;
    }
}

Vector2 PhysicsWorld2D::gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so they would stay where they are until
    // something woke them.
    for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

b2Body& PhysicsWorld2D::GroundBody() {
    if (ground_ == nullptr) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = world_->CreateBody(&def);
    }
    return *ground_;
}

// ---- bodies ----

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    rb.slot_ = bodies_.size();
    bodies_.push_back(&rb);
    // The body has to exist before the colliders move over, since Attach leaves them waiting
    // otherwise.
    rb.CreateBody(*this);
    // These colliders may have been static, waiting, or carried by a body further up; those with a
    // nearer body of their own are left alone.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>(true)) {
        if (c->world_ == this && OwnerOf(*c) == &rb) Reattach(*c);
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    // A copy, because Reattach and the clear below change rb.colliders_.
    const std::vector<Collider2D*> carried = rb.colliders_;
    for (Collider2D* c : carried) tracker_.EndAll(*c, IsBeingDestroyed(*c));
    rb.DestroyBody();
    rb.colliders_.clear();
    RemoveFromSlots(bodies_, rb);
    rb.world_ = nullptr;
    for (Collider2D* c : carried) {
        if (IsBeingDestroyed(*c)) continue;  // it leaves by its own OnDisable
        // A destroyed body hands its colliders on (static, or to a body further up); a disabled
        // one keeps them waiting for its return.
        if (rb.IsDestroying()) Reattach(*c);
    }
}

void PhysicsWorld2D::RebuildBody(Rigidbody2D& rb) {
    // The velocities live in the Box2D body, so they are saved before it goes; rb.body_ must exist
    // here. The colliders keep their place on the body, so their old toBody_ serves for the new
    // fixtures.
    rb.settings_.velocity = rb.velocity();
    rb.settings_.angularVelocity = rb.body_->GetAngularVelocity();
    rb.DestroyBody();
    rb.CreateBody(*this);
    for (Collider2D* c : rb.colliders_) BuildFixture(*c, c->toBody_);
}

void PhysicsWorld2D::Refilter(Rigidbody2D* rb) {
    for (Collider2D* c : rb != nullptr ? rb->colliders_ : colliders_) {
        if (c->fixture_ == nullptr) continue;
        c->fixture_->Refilter();
        // A resting body must notice that it no longer stands on something.
        if (c->fixture_->GetBody()->GetType() != b2_staticBody) c->fixture_->GetBody()->SetAwake(true);
    }
}

// ---- colliders ----

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    c.world_ = this;
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
    Attach(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    Detach(c);
    RemoveFromSlots(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld2D::RebuildCollider(Collider2D& c) {
    // The flag gets the collider past both of SyncCollider's returns for an unchanged one. If its
    // body is missing, the flag stays set.
    c.shapeDirty_ = true;
    SyncCollider(c);
}

Rigidbody2D* PhysicsWorld2D::OwnerOf(const Collider2D& c) const {
    return c.gameObject()->GetComponentInParent<Rigidbody2D>();
}

// Expects a collider with no link yet, as Detach leaves it. Owner, layer and stamp are noted
// before the early return, so a waiting collider still has something for SyncCollider to compare
// with.
void PhysicsWorld2D::Attach(Collider2D& c) {
    Rigidbody2D* rb = OwnerOf(c);
    c.attached_ = rb;
    // attached_ turns empty when the body is destroyed; this flag remembers that there was one.
    c.hasBodyOwner_ = rb != nullptr;
    c.layer_ = c.gameObject()->layer();
    if (!LayerMask::IsValidLayer(c.layer_)) {
        Log::Warning("[Collider2D] Layer {} of '{}' is not 0 to 31: it touches nothing", c.layer_, c.name());
    }
    c.stamp_ = ChainStamp(*c.transform(), rb != nullptr ? rb->transform() : nullptr);
    Pose2D pose;
    if (rb != nullptr) {
        if (rb->body_ == nullptr || rb->world_ != this) return;  // waits for its body
        rb->colliders_.push_back(&c);
        pose = rb->BodyPose();
    } else {
        pose = WorldPose(*c.transform());
        PlaceStaticBody(c, pose);
    }
    BuildFixture(c, ToBodySpace(*c.transform(), pose));
}

void PhysicsWorld2D::Detach(Collider2D& c) {
    tracker_.EndAll(c, IsBeingDestroyed(c));
    if (c.fixture_ != nullptr) {
        // The fixture goes before ownBody_: destroying a body frees its fixtures, and fixture_
        // would then point at freed memory.
        c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
    }
    if (c.ownBody_ != nullptr) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (Rigidbody2D* rb = c.attached_.Get()) {
        std::erase(rb->colliders_, &c);
        rb->UpdateMass();
    }
    c.attached_.Reset();
    c.hasBodyOwner_ = false;
}

void PhysicsWorld2D::Reattach(Collider2D& c) {
    Detach(c);
    Attach(c);
}

void PhysicsWorld2D::PlaceStaticBody(Collider2D& c, const Pose2D& pose) {
    if (c.ownBody_ == nullptr) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.x, pose.y);
        def.angle = pose.angle;
        c.ownBody_ = world_->CreateBody(&def);
        return;
    }
    const b2Vec2& p = c.ownBody_->GetPosition();
    if (p.x == pose.x && p.y == pose.y && c.ownBody_->GetAngle() == pose.angle) return;
    c.ownBody_->SetTransform({pose.x, pose.y}, pose.angle);
    // Box2D does not look at sleeping bodies that a static collider moves onto.
    for (b2Fixture* f = c.ownBody_->GetFixtureList(); f != nullptr; f = f->GetNext()) WakeTouching(*f);
}

// Makes the collider's fixture anew, since its shape is built in body space with the scale already
// in it. This method ends contacts only when no shape results.
void PhysicsWorld2D::BuildFixture(Collider2D& c, const Affine2D& toBody) {
    Rigidbody2D* rb = c.attached_.Get();
    b2Body* body = rb != nullptr ? rb->body_ : c.ownBody_;
    if (c.fixture_ != nullptr) {
        c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
    }
    c.toBody_ = toBody;
    c.shapeDirty_ = false;
    ColliderShape shape;
    if (body == nullptr || !c.BuildShape(toBody, shape)) {
        // Zero size or scale: the collider sits out until its shape is valid again.
        tracker_.EndAll(c, IsBeingDestroyed(c));
        if (rb != nullptr) rb->UpdateMass();
        return;
    }
    b2FixtureDef def;
    def.shape = &shape.shape();
    def.isSensor = c.isTrigger_;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = 1.0f;
    // The collider must stay at this address while the fixture lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    // Box2D works out the mass again whenever a fixture comes or goes, so UpdateMass runs after
    // it.
    if (rb != nullptr) rb->UpdateMass();
    WakeTouching(*c.fixture_);
}

void PhysicsWorld2D::WakeTouching(b2Fixture& fixture) {
    b2Body* own = fixture.GetBody();
    // The fixtures of a disabled body have no bounds in Box2D's tree, and GetAABB would assert.
    if (!own->IsEnabled()) return;
    if (own->GetType() != b2_staticBody) own->SetAwake(true);
    QueryFixtures(*world_, fixture.GetAABB(0), [](b2Fixture* f) {
        b2Body* b = f->GetBody();
        if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
        return true;
    });
}

// ---- stepping ----

void PhysicsWorld2D::SyncTransforms() {
    // Bodies go first: the colliders are placed relative to their pose, and SyncBody clears stamps
    // that SyncCollider reads.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_ != nullptr) SyncBody(*rb);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
    if (!rb.TransformChanged()) return;
    // The object's scale may have changed with its pose: its colliders look again.
    for (Collider2D* c : rb.colliders_) c->stamp_ = 0;
    if (rb.TeleportToTransform() && rb.bodyType() == RigidbodyType2D::Static) {
        for (b2Fixture* f = rb.body_->GetFixtureList(); f != nullptr; f = f->GetNext()) WakeTouching(*f);
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    if (c.hasBodyOwner_ && (!c.attached_ || c.attached_->IsDestroying())) {
        Reattach(c);  // its body was destroyed while it waited
        return;
    }
    Rigidbody2D* rb = c.attached_.Get();
    // Checked before the stamp, as the return for an unchanged stamp would otherwise skip a layer
    // change.
    if (const int layer = c.gameObject()->layer(); layer != c.layer_) {
        c.layer_ = layer;
        if (c.fixture_ != nullptr) {
            c.fixture_->Refilter();
            WakeTouching(*c.fixture_);  // what rests on it must notice
        }
    }
    const unsigned long long stamp = ChainStamp(*c.transform(), rb != nullptr ? rb->transform() : nullptr);
    if (stamp == c.stamp_ && !c.shapeDirty_) return;
    c.stamp_ = stamp;
    if (OwnerOf(c) != rb) {
        Reattach(c);  // re-parented, or a body appeared between it and its old one
        return;
    }
    Pose2D pose;
    if (rb != nullptr) {
        if (rb->body_ == nullptr) return;
        pose = rb->BodyPose();
    } else {
        pose = WorldPose(*c.transform());
        PlaceStaticBody(c, pose);
    }
    const Affine2D toBody = ToBodySpace(*c.transform(), pose);
    // When body and collider moved as one, the place on the body is the same and the fixture
    // stays, with its contacts.
    if (!c.shapeDirty_ && c.fixture_ != nullptr && toBody.NearlyEquals(c.toBody_)) return;
    BuildFixture(c, toBody);
}

void PhysicsWorld2D::Step(float dt) {
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_ != nullptr) rb->BeginMove(dt);
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    pileSleep_.AfterStep(*world_, dt);
    // Runs before CollectTouching, which tests kinematic bodies by hand at the poses this leaves.
    for (Rigidbody2D* rb : bodies_) rb->SnapToMove();
    CollectTouching();
    tracker_.Update(touching_);
    for (Rigidbody2D* rb : bodies_) {
        rb->EndMove();
        rb->SyncToTransform();
    }
    // Goes last, because callbacks run game code, which may add or remove bodies and colliders: no
    // loop over the lists is running here, and the Transforms already show this step.
    tracker_.Dispatch();
}

void PhysicsWorld2D::CollectTouching() {
    touching_.clear();
    for (b2Contact* k = world_->GetContactList(); k != nullptr; k = k->GetNext()) {
        // Box2D has a contact as soon as two bounding boxes overlap; only a touching one counts.
        if (!k->IsTouching()) continue;
        const b2Fixture* fa = k->GetFixtureA();
        const b2Fixture* fb = k->GetFixtureB();
        touching_.push_back({ColliderOf(fa), ColliderOf(fb), fa, fb, fa->IsSensor() || fb->IsSensor(), k});
    }
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_ != nullptr && rb->body_->IsEnabled() && rb->body_->GetType() == b2_kinematicBody) {
            CollectKinematicOverlaps(*rb);
        }
    }
}

// With kinematic colliders 5 and 9, the turn of 9 skips 5 and the turn of 5 takes the pair. A
// static fixture gets no turn of its own, so its pair is taken from the kinematic side.
void PhysicsWorld2D::CollectKinematicOverlaps(Rigidbody2D& rb) {
    for (b2Fixture* f = rb.body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        Collider2D* cf = ColliderOf(f);
        QueryFixtures(*world_, f->GetAABB(0), [&](b2Fixture* g) {
            const b2Body* gb = g->GetBody();
            if (gb == rb.body_ || gb->GetType() == b2_dynamicBody) return true;  // Box2D's own
            Collider2D* cg = ColliderOf(g);
            // Two kinematic bodies: the pair is taken once, from its lower collider.
            if (gb->GetType() == b2_kinematicBody && cg->GetInstanceID() < cf->GetInstanceID()) return true;
            // Box2D's contact filter is not asked about these pairs, so the collision rules are
            // applied here; nullptr marks a pair without a Box2D contact.
            if (physics_.ShouldCollide(*cf, *cg) && FixturesOverlap(*f, *g)) {
                touching_.push_back({cf, cg, f, g, f->IsSensor() || g->IsSensor(), nullptr});
            }
            return true;
        });
    }
}

// Only adds to the two lists and moves nothing, so the caller can change worlds after these loops
// are over.
void PhysicsWorld2D::FindStrays(std::vector<Rigidbody2D*>& bodies, std::vector<Collider2D*>& colliders) {
    for (Rigidbody2D* rb : bodies_) {
        if (rb->gameObject()->scene() != scene_) bodies.push_back(rb);
    }
    for (Collider2D* c : colliders_) {
        if (c->gameObject()->scene() != scene_) colliders.push_back(c);
    }
}

}  // namespace zv
