#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TransformSync.h"

#include <optional>
#include <vector>

class b2Body;

namespace zv {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D : int { Force = 0, Impulse = 1 };
// Continuous: a fast body is swept through the step against moving bodies too, so it cannot pass
// through a thin one (against static colliders every body is swept).
enum class CollisionDetectionMode2D : int { Discrete = 0, Continuous = 1 };

// A 2D physics body. It moves its object and carries the colliders on that object and on its
// children. Units: world units, seconds, degrees; mass in kilograms. The body follows changes that
// game code makes to the Transform (moving a sleeping body wakes it) and after each physics step
// the Transform follows the body (x, y and the z rotation).
// Kinematic bodies report triggers and collisions against every other body type.
// A body made or re-activated starts at rest (or with a velocity set while it was inactive); its
// settings are kept while it is inactive. While the component is disabled the body and its
// colliders are out of the world; destroying it leaves the colliders behind as static ones.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;

    RigidbodyType2D bodyType() const { return settings_.type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.type == RigidbodyType2D::Kinematic; }
    // False makes the body dynamic, as "non-kinematic" means.
    void SetIsKinematic(bool kinematic);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    float mass() const { return settings_.mass; }
    // Mass of a dynamic body; values that are not positive are refused.
    void SetMass(float mass);
    // Linear and angular damping (per second).
    float drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);

    CollisionDetectionMode2D collisionDetectionMode() const { return settings_.collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // A body that is not simulated keeps its settings but neither moves nor touches anything.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool simulated);
    // Layers whose colliders this body never touches (its triggers included).
    LayerMask excludeLayers() const { return settings_.excludeLayers; }
    void SetExcludeLayers(LayerMask layers);

    // World position of the body and its rotation about z in degrees.
    Vector2 position() const;
    float rotation() const;
    // Teleports the body and its Transform at once.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    // Moves the body to `position` during the next physics step (through what lies between for a
    // kinematic body, pushing dynamic bodies; a dynamic body can be stopped on the way). The body's
    // own velocity is unchanged afterwards.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    // Whether the body may fall asleep when it comes to rest (true at first). A body that may not
    // stays awake, so it keeps reporting contacts however still it stands.
    bool sleepingAllowed() const { return settings_.sleepingAllowed; }
    void SetSleepingAllowed(bool allowed);
    void WakeUp();
    void Sleep();

    // The colliders this body carries at the moment.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class PhysicsWorld2D;
    friend class Collider2D;
    friend class SliderJoint2D;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float gravityScale = 1.0f;
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        bool freezeRotation = false;
        bool simulated = true;
        CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;
        bool sleepingAllowed = true;
        LayerMask excludeLayers;
        // Waiting for the body to be made.
        Vector2 velocity;
        float angularVelocity = 0.0f;  // radians per second
    };
    struct PendingMove {
        std::optional<Vector2> position;
        std::optional<float> angle;  // radians
        // Velocities to restore after the move step.
        float vx = 0.0f;
        float vy = 0.0f;
        float w = 0.0f;
        bool active = false;
    };

    // World side (PhysicsWorld2D).
    void CreateBody(PhysicsWorld2D& world);
    void DestroyBody();
    void ApplySettings();
    void UpdateMass();
    // Whether game code changed the Transform (or a parent) since the last sync.
    bool TransformChanged();
    // Teleports the body to the Transform's pose and wakes it; false when the pose is the same.
    bool TeleportToTransform();
    // MovePosition / MoveRotation: the step's velocity is set to arrive, a kinematic body is put
    // exactly on the target after the step, and the own velocity comes back after the contacts.
    void BeginMove(float dt);
    void SnapToMove();
    void EndMove();
    // After a step: copy a changed body pose to the Transform.
    void SyncToTransform();
    Pose2D BodyPose() const;
    bool ValidDrag(float drag, const char* operation) const;
    template <typename Fn>
    void ForEachJoint(Fn&& fn);

    Settings settings_;
    PendingMove move_;
    b2Body* body_ = nullptr;
    PhysicsWorld2D* world_ = nullptr;
    std::vector<Collider2D*> colliders_;
    unsigned long long stamp_ = 0;
    Pose2D synced_;    // the pose both sides agreed on at the last sync
    size_t slot_ = 0;  // index in the world's body list
};

}  // namespace zv
