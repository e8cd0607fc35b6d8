/*
 * Wraps a Box2D body that can come and go, with settings_ holding what must outlast it. CreateBody
 * builds the body from settings_, and setters pass changes on while body_ exists. Poses travel
 * both ways: TransformChanged and TeleportToTransform carry Transform edits to the body,
 * SyncToTransform carries the body's motion back, and stamp_ and synced_ keep one side's write
 * from being taken for a new change on the other. A requested move runs BeginMove before the step,
 * then SnapToMove, then EndMove, which clears it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/SliderJoint2D.h"

#include <cmath>

namespace zv {
namespace {

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::OnEnable() {
    Physics2D::Get().WorldOf(*gameObject()->scene()).AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // world_ is null until CreateBody has run, so a component that never got a body has nothing to
    // remove.
    if (world_ != nullptr) world_->RemoveBody(*this);
}

// ---- world side ----

void Rigidbody2D::CreateBody(PhysicsWorld2D& world) {
    const Pose2D pose = WorldPose(*transform());
    b2BodyDef def;
    def.type = BodyTypeOf(settings_.type);
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    if (settings_.type != RigidbodyType2D::Static) {
        def.linearVelocity = ToB2(settings_.velocity);
        def.angularVelocity = settings_.angularVelocity;
    }
    def.gravityScale = settings_.gravityScale;
    def.linearDamping = settings_.drag;
    def.angularDamping = settings_.angularDrag;
    def.fixedRotation = settings_.freezeRotation;
    def.enabled = settings_.simulated;
    def.bullet = settings_.collisionDetection == CollisionDetectionMode2D::Continuous;
    def.allowSleep = settings_.sleepingAllowed;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.box2d().CreateBody(&def);
    world_ = &world;
    // The stored velocity is used once, so a later body does not start with it again.
    settings_.velocity = {};
    settings_.angularVelocity = 0.0f;
    synced_ = pose;
    stamp_ = ChainStamp(*transform());
    UpdateMass();
    // Comes last because BodyCreated returns early unless body_ and world_ are set.
    ForEachJoint([this](SliderJoint2D& joint) { joint.BodyCreated(*this); });
}

template <typename Fn>
void Rigidbody2D::ForEachJoint(Fn&& fn) {
    // Joints being destroyed too: Box2D takes theirs with the body, so they must hear of it.
    for (const auto& component : gameObject()->Components())
        if (auto* joint = dynamic_cast<SliderJoint2D*>(component.get())) fn(*joint);
}

// Fixture and joint pointers are cleared before Box2D destroys the body, since it frees both with
// it and a pointer left behind would dangle. Calling this without a body does nothing.
void Rigidbody2D::DestroyBody() {
    if (body_ == nullptr) return;
    for (Collider2D* c : colliders_) c->fixture_ = nullptr;  // they go with the body
    ForEachJoint([](SliderJoint2D& joint) { joint.BodyDestroyed(); });
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::UpdateMass() {
    if (body_ == nullptr || settings_.type != RigidbodyType2D::Dynamic) return;
    // Box2D derives mass from shape areas; the body's mass is a setting of its own.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Inertia scales with mass: shapes giving mass 4 and inertia 2 with a mass setting of 1 end at
    // 2 * 1 / 4 = 0.5. The test avoids a division by zero when the shapes give no mass.
    if (md.mass > 0.0f) md.I *= settings_.mass / md.mass;
    md.mass = settings_.mass;
    body_->SetMassData(&md);
}

Pose2D Rigidbody2D::BodyPose() const {
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y, body_->GetAngle()};
}

// Storing the new stamp consumes the change, so a second call returns false until the chain
// changes again.
bool Rigidbody2D::TransformChanged() {
    const unsigned long long stamp = ChainStamp(*transform());
    if (stamp == stamp_) return false;
    stamp_ = stamp;
    return true;
}

// The stamp can change while the pose does not, as when a re-parent keeps the world position, so
// the poses themselves are compared. Needs an existing body.
bool Rigidbody2D::TeleportToTransform() {
    const Pose2D pose = WorldPose(*transform());
    if (pose == synced_) return false;
    synced_ = pose;
    body_->SetTransform({pose.x, pose.y}, pose.angle);
    if (settings_.type != RigidbodyType2D::Static) body_->SetAwake(true);
    return true;
}

void Rigidbody2D::BeginMove(float dt) {
    if (!move_.position && !move_.angle) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    move_.vx = v.x;
    move_.vy = v.y;
    move_.w = body_->GetAngularVelocity();
    move_.active = true;
    b2Vec2 travel = v;
    // Velocity that covers the gap in one step: from x = 2 to x = 3 with dt = 0.02 it is 50 units
    // per second. Without a position target the body keeps its own velocity. dt must not be zero.
    if (move_.position) travel = (1.0f / dt) * (ToB2(*move_.position) - body_->GetPosition());
    const float turn = move_.angle ? (*move_.angle - body_->GetAngle()) / dt : move_.w;
    body_->SetLinearVelocity(travel);
    body_->SetAngularVelocity(turn);
    // A sleeping body is not stepped, so the move would otherwise not happen.
    body_->SetAwake(true);
}

void Rigidbody2D::SnapToMove() {
    // A dynamic body keeps the place where contacts stopped it; only a kinematic one is put on the
    // exact target, which removes rounding left by the step.
    if (!move_.active || settings_.type != RigidbodyType2D::Kinematic) return;
    const b2Vec2 p = move_.position ? ToB2(*move_.position) : body_->GetPosition();
    body_->SetTransform(p, move_.angle.value_or(body_->GetAngle()));
}

void Rigidbody2D::EndMove() {
    // A move requested but not yet begun stays queued for the next BeginMove.
    if (!move_.active) return;
    if (body_ != nullptr) {
        body_->SetLinearVelocity({move_.vx, move_.vy});
        body_->SetAngularVelocity(move_.w);
    }
    move_ = {};
}

void Rigidbody2D::SyncToTransform() {
    if (body_ == nullptr || settings_.type == RigidbodyType2D::Static || !body_->IsEnabled()) return;
    const Pose2D pose = BodyPose();
    if (pose == synced_) return;
    // An unchanged angle is not written, which spares the Transform's rotation a needless trip
    // through degrees.
    const bool turned = pose.angle != synced_.angle;
    synced_ = pose;
    WritePose(*transform(), pose, turned);
    // Taken after WritePose, or TransformChanged would report this very write as an edit by game
    // code.
    stamp_ = ChainStamp(*transform());
}

// ---- settings ----

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == settings_.type) return;
    settings_.type = type;
    if (body_ != nullptr) world_->RebuildBody(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : settings_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // A static body cannot move, so the value is dropped rather than stored for later.
    if (settings_.type == RigidbodyType2D::Static) return;
    if (body_ == nullptr) {
        settings_.velocity = velocity;
        return;
    }
    body_->SetLinearVelocity(ToB2(velocity));
}

void Rigidbody2D::SetVelocityX(float x) {
    SetVelocity({x, velocity().y});
}
void Rigidbody2D::SetVelocityY(float y) {
    SetVelocity({velocity().x, y});
}

float Rigidbody2D::angularVelocity() const {
    const float w = body_ != nullptr ? body_->GetAngularVelocity() : settings_.angularVelocity;
    return w * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (settings_.type == RigidbodyType2D::Static) return;
    const float w = degreesPerSecond * Mathf::Deg2Rad;
    if (body_ == nullptr) {
        settings_.angularVelocity = w;
        return;
    }
    body_->SetAngularVelocity(w);
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_ == nullptr) return;
    body_->SetGravityScale(scale);
    // A resting body may be asleep and would not react to the new gravity until woken.
    WakeUp();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (body_ == nullptr) return;
    body_->SetFixedRotation(freeze);  // also resets the mass
    UpdateMass();
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused as well; the second test refuses
    // infinity.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("[Rigidbody2D::SetMass] Mass must be positive, got {} on '{}'", mass, name());
        return;
    }
    settings_.mass = mass;
    UpdateMass();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!ValidDrag(drag, "SetDrag")) return;
    settings_.drag = drag;
    if (body_ != nullptr) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!ValidDrag(drag, "SetAngularDrag")) return;
    settings_.angularDrag = drag;
    if (body_ != nullptr) body_->SetAngularDamping(drag);
}

bool Rigidbody2D::ValidDrag(float drag, const char* operation) const {
    if (drag >= 0.0f && std::isfinite(drag)) return true;
    Log::Error("[Rigidbody2D::{}] Drag must not be negative, got {} on '{}'", operation, drag, name());
    return false;
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    settings_.collisionDetection = mode;
    if (body_ != nullptr) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    if (body_ != nullptr) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetExcludeLayers(LayerMask layers) {
    settings_.excludeLayers = layers;
    if (world_ != nullptr) world_->Refilter(this);
}

// ---- pose and motion ----

Vector2 Rigidbody2D::position() const {
    if (body_ != nullptr) return FromB2(body_->GetPosition());
    const Pose2D p = WorldPose(*transform());
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return (body_ != nullptr ? body_->GetAngle() : WorldPose(*transform()).angle) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vector2 position) {
    transform()->SetPosition({position.x, position.y, transform()->position().z});
    if (body_ != nullptr) world_->SyncBody(*this);
}

void Rigidbody2D::SetRotation(float degrees) {
    const Vector3 e = transform()->eulerAngles();
    transform()->SetEulerAngles({e.x, e.y, degrees});
    if (body_ != nullptr) world_->SyncBody(*this);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (body_ == nullptr) return;
    if (settings_.type == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    // Held until BeginMove; a second call before then replaces the target.
    move_.position = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_ == nullptr) return;
    if (settings_.type == RigidbodyType2D::Static) {
        SetRotation(degrees);
        return;
    }
    move_.angle = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (body_ == nullptr || settings_.type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes velocity at once by impulse / mass, so 3 on a mass of 2 adds 1.5; a
        // force is gathered and acts over the next step.
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr || settings_.type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ != nullptr && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr && settings_.type != RigidbodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    settings_.sleepingAllowed = allowed;
    if (body_ != nullptr) body_->SetSleepingAllowed(allowed);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocities and pending forces of a body put to sleep, so it wakes at
    // rest.
    if (body_ != nullptr) body_->SetAwake(false);
}

}  // namespace zv
