/*
 * Keeps a collider's settings and passes changes on to the physics world. Enabling adds the
 * collider to its scene's world and disabling removes it. Trigger and offset changes rebuild the
 * collider there, while friction and bounciness go straight to the live fixture. Setters also work
 * outside a world: the value is just stored.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace zv {

void Collider2D::OnEnable() {
    Physics2D::Get().WorldOf(*gameObject()->scene()).AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        Log::Error("[Collider2D::SetFriction] Friction must not be negative, got {} on '{}'", friction,
                   name());
        return;
    }
    friction_ = friction;
    // Box2D keeps the friction already mixed for existing contacts, so the new value counts from
    // the next contact on.
    if (fixture_ != nullptr) fixture_->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    // Written as a negated range test so that NaN is refused as well.
    if (!(bounciness >= 0.0f && bounciness <= 1.0f)) {
        Log::Error("[Collider2D::SetBounciness] Bounciness must be 0 to 1, got {} on '{}'", bounciness,
                   name());
        return;
    }
    bounciness_ = bounciness;
    if (fixture_ != nullptr) fixture_->SetRestitution(bounciness);
}

void Collider2D::ShapeChanged() {
    if (world_ != nullptr) world_->RebuildCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return attached_.Get();
}

bool Collider2D::isSimulated() const {
    // A fixture alone is not enough, as it can sit on a disabled body.
    return fixture_ != nullptr && fixture_->GetBody()->IsEnabled();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return isSimulated() && fixture_->TestPoint(ToB2(worldPoint));
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world_ != nullptr && world_->contacts().IsTouching(*this, other);
}

}  // namespace zv
