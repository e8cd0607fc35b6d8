#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Affine2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace zv {

class PhysicsWorld2D;
class Rigidbody2D;
struct ColliderShape;

// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or its
// parents; without one it is a static collider. A trigger reports overlaps (OnTriggerEnter2D /
// OnTriggerExit2D) and blocks nothing; a solid collider reports OnCollisionEnter2D / Exit2D.
// Callbacks come after the physics step, to every component (enabled or not) of the collider's
// object and of its body's object, while that object is active. Disabling the collider or
// deactivating its object ends its contacts with exit callbacks; destroying it (or its object)
// ends them without any, on both sides, as nothing destroyed can be handed to a callback.
class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Centre of the shape in the object's local space (world units before the object's scale).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // Friction coefficient (0.4 at first) and bounciness (0 to 1, 0 at first) of the surface.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body carrying this collider, nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the collider takes part in the simulation now (active, enabled, with a valid shape).
    bool isSimulated() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether the two colliders are in contact (as of the last physics step).
    bool IsTouching(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Smallest side or radius Box2D can hold (world units); smaller shapes sit out.
    static constexpr float kMinExtent = 0.01f;

    Collider2D() = default;
    // Subclasses call this when their size changes.
    void ShapeChanged();
    // Fills `out` with the shape in the body's space; false when the shape is degenerate (zero
    // size or scale) and so cannot take part.
    virtual bool BuildShape(const Affine2D& toBody, ColliderShape& out) const = 0;

private:
    friend class Physics2D;
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    // World side (PhysicsWorld2D).
    PhysicsWorld2D* world_ = nullptr;
    Ref<Rigidbody2D> attached_;  // the body it belongs to, also while that has no b2Body
    bool hasBodyOwner_ = false;  // attached_ was set (it may since have been destroyed)
    b2Body* ownBody_ = nullptr;  // the static body of a collider without Rigidbody2D
    b2Fixture* fixture_ = nullptr;
    Affine2D toBody_;  // collider space to body space when the fixture was built
    unsigned long long stamp_ = 0;
    int layer_ = 0;
    bool shapeDirty_ = false;
    size_t slot_ = 0;  // index in the world's collider list
};

}  // namespace zv
