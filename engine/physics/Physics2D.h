#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderOutline.h"
#include "engine/render/DebugDraw.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Collider2D;
class PhysicsWorld2D;
class Scene;

enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The engine's 2D physics: one Box2D world per loaded scene (the DontDestroyOnLoad set has its own),
// stepped after FixedUpdate in every fixed step of scaled time, so nothing moves while the time
// scale is 0. Holds the layer names and the layer-collision rules, answers casts and overlap tests
// against the active scene's world, and lists collider outlines for the debug drawing.
class Physics2D final : public EngineSystem, public IDebugDrawSource {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kIgnoreRaycastLayer = 2;
    // What casts hit unless told otherwise: every layer but "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Layer(kIgnoreRaycastLayer);
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

    Physics2D();
    ~Physics2D() override;

    // The physics of the running engine, made on first use.
    static Physics2D& Get();

    // Gravity of the active scene's world, units per second squared.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    Vector2 GravityOf(Scene& scene);
    void SetGravityOf(Scene& scene, Vector2 gravity);

    // Layer rules: which layers touch which (all of them at first). Changes apply to existing
    // contacts at the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static LayerMask GetLayerCollisionMask(int layer);
    // Whether two colliders may touch: the layer rules and their bodies' excluded layers.
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

    // Layer names ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5 at first).
    static void SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;

    // Whether casts and overlap tests report triggers when a query says UseGlobal (true at first).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether casts report the colliders they start in, at distance 0 (true at first); when false
    // they pass those colliders by (a ray from inside a ghost does not see the ghost).
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);

    // Game code's Transform changes reach the bodies at the next physics step (none while the time
    // scale is 0); this applies them at once, for a cast right after a move.
    static void SyncTransforms();

    // Casts against the active scene's world. Directions need not be unit vectors; angles are
    // degrees; a distance of kInfinity is capped at kMaxCastDistance.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask layerMask = kDefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(
        Vector2 origin, Vector2 direction, float distance = kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit2D> BoxCastAll(
        Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::Everything(),
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapPointAll(
        Vector2 point, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angle,
                                  LayerMask layerMask = LayerMask::Everything(),
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapBoxAll(
        Vector2 centre, Vector2 size, float angle, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static Collider2D* OverlapCircle(Vector2 centre, float radius,
                                     LayerMask layerMask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapCircleAll(
        Vector2 centre, float radius, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static constexpr float kMaxCastDistance = 100000.0f;

    // World-space outline of every simulated collider of the loaded scenes.
    static std::vector<ColliderOutline> ColliderOutlines();
    // The outlines as the renderer's debug overlay draws them (F3 with --dev): circles as polygons;
    // triggers yellow, awake bodies green, sleeping ones grey, static colliders blue.
    void CollectDebugShapes(std::vector<DebugShape>& out) override;

    // Engine side.
    PhysicsWorld2D& WorldOf(Scene& scene);
    PhysicsWorld2D* FindWorld(const Scene& scene) const;
    void OnFixedStep() override;
    void OnSceneUnloaded(Scene& scene) override;

private:
    static PhysicsWorld2D* ActiveWorld();
    void MoveStrays();
    void RefilterAll();

    std::vector<std::unique_ptr<PhysicsWorld2D>> worlds_;
    std::array<LayerMask, LayerMask::kLayerCount> collisionMasks_;
    std::array<std::string, LayerMask::kLayerCount> layerNames_;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
};

}  // namespace zv
