/*
 * Runs the engine's 2D physics over one world per scene. The static functions reach the running
 * engine's instance through Get, which holds the worlds, layer names, collision masks and query
 * settings. A fixed step first moves objects that changed scene into their new scene's world and
 * then steps the worlds. For a query, the active scene's world and a filter built from the mask
 * and trigger settings go to a PhysicsQuery, and the single-result forms take the front of its
 * list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Mathf.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace zv {
namespace {

bool ValidLayer(int layer, const char* operation) {
    if (LayerMask::IsValidLayer(layer)) return true;
    Log::Error("[Physics2D::{}] Layer {} is not 0 to {}", operation, layer, LayerMask::kLayerCount - 1);
    return false;
}

// Only UseGlobal looks at the engine-wide trigger setting; Ignore gives false and Collide gives
// true whatever it says. Starting inside a collider has no per-query choice and comes from the
// global setting.
QueryFilter FilterOf(LayerMask mask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? Physics2D::queriesHitTriggers()
                         : triggers == QueryTriggerInteraction::Collide;
    return {mask, hit, Physics2D::queriesStartInColliders()};
}

// T is deduced from both arguments, so `none` must have the list's exact element type. That is why
// the overlap calls cast nullptr: a bare one would not compile.
template <typename T>
T FirstOr(std::vector<T> list, T none) {
    return list.empty() ? none : list.front();
}

// Runs a query against a world; nothing is found in a scene that has no world yet.
template <typename Fn>
auto Query(const PhysicsWorld2D* world, LayerMask mask, QueryTriggerInteraction triggers, Fn&& fn)
    -> decltype(fn(std::declval<const PhysicsQuery&>())) {
    // The return type is that of `fn`, so for the list queries below this is an empty list, which
    // FirstOr turns into the caller's `none`.
    if (world == nullptr) return {};
    return fn(PhysicsQuery(world->box2d(), FilterOf(mask, triggers)));
}

}  // namespace

Physics2D::Physics2D() {
    // A default LayerMask is empty, so without this no layer would collide with any other.
    collisionMasks_.fill(LayerMask::Everything());
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
}

// Defined here, where PhysicsWorld2D is a complete type, as the unique_ptrs in worlds_ need it to
// delete the worlds.
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Get() {
    return Engine::Current().System<Physics2D>();
}

// ---- worlds ----

PhysicsWorld2D& Physics2D::WorldOf(Scene& scene) {
    // Creates the world on first request, so merely asking has a lasting effect; FindWorld looks
    // without creating. The reference survives growth of worlds_ because the vector holds
    // pointers, but it ends when the scene is unloaded.
    if (PhysicsWorld2D* world = FindWorld(scene)) return *world;
    worlds_.push_back(std::make_unique<PhysicsWorld2D>(*this, scene));
    return *worlds_.back();
}

PhysicsWorld2D* Physics2D::FindWorld(const Scene& scene) const {
    for (const auto& w : worlds_)
        if (&w->scene() == &scene) return w.get();
    return nullptr;
}

// Null when the active scene has no world yet; a query does not create one.
PhysicsWorld2D* Physics2D::ActiveWorld() {
    return Get().FindWorld(SceneManager::GetActiveScene());
}

void Physics2D::OnFixedStep() {
    // Runs first so that an object moved since the last step is simulated in its new scene's
    // world, not the old one.
    MoveStrays();
    const float dt = Time::fixedDeltaTime();
    // Index loop: a callback may make the first body of another scene.
    for (size_t i = 0; i < worlds_.size(); ++i) worlds_[i]->Step(dt);
}

void Physics2D::SyncTransforms() {
    Physics2D& p = Get();
    p.MoveStrays();
    for (size_t i = 0; i < p.worlds_.size(); ++i) p.worlds_[i]->SyncTransforms();
}

void Physics2D::OnSceneUnloaded(Scene& scene) {
    // The scene's objects are gone by now, and with them every body of its world.
    std::erase_if(worlds_, [&scene](const auto& w) { return &w->scene() == &scene; });
}

void Physics2D::MoveStrays() {
    // Objects moved to another scene (DontDestroyOnLoad, re-parenting) change worlds.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Gathers everything before moving anything, because WorldOf can add to worlds_ and would
    // invalidate this loop.
    for (const auto& w : worlds_) w->FindStrays(bodies, colliders);
    for (Rigidbody2D* rb : bodies) {
        rb->world_->RemoveBody(*rb);
        WorldOf(*rb->gameObject()->scene()).AddBody(*rb);
    }
    for (Collider2D* c : colliders) {
        c->world_->RemoveCollider(*c);
        WorldOf(*c->gameObject()->scene()).AddCollider(*c);
    }
}

// Goes through WorldOf, so reading gravity makes the scene's world if needed. In the same way, a
// value set before the first body exists has a world to be stored in.
Vector2 Physics2D::GravityOf(Scene& scene) {
    return WorldOf(scene).gravity();
}

void Physics2D::SetGravityOf(Scene& scene, Vector2 gravity) {
    WorldOf(scene).SetGravity(gravity);
}

Vector2 Physics2D::gravity() {
    return Get().GravityOf(SceneManager::GetActiveScene());
}

void Physics2D::SetGravity(Vector2 gravity) {
    Get().SetGravityOf(SceneManager::GetActiveScene(), gravity);
}

// ---- layers ----

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
    Physics2D& p = Get();
    // A rule is written in both rows because ShouldCollide reads only the first collider's row.
    // Ignoring 3 and 5 from the initial state turns row 3 into 0xFFFFFFDF and row 5 into
    // 0xFFFFFFF7.
    auto set = [&p, ignore](int row, int column) {
        LayerMask& m = p.collisionMasks_[static_cast<size_t>(row)];
        m = ignore ? (m & ~LayerMask::Layer(column)) : (m | LayerMask::Layer(column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Box2D keeps its filter decision for contacts that already exist, so they have to be marked
    // for another check.
    p.RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer also gives false, so false alone does not prove that the layers may touch.
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision"))
        return false;
    return !Get().collisionMasks_[static_cast<size_t>(layerA)].Contains(layerB);
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return LayerMask::Nothing();
    return Get().collisionMasks_[static_cast<size_t>(layer)];
}

// One veto is enough: the layer masks, a's body excluding b's layer, or b's body excluding a's.
// With a on layer 3 and b on 5, an exclusion of 5 on a's body refuses the pair even if b's body
// excludes nothing. A collider without a body has no exclusions.
bool Physics2D::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    const int la = a.gameObject()->layer();
    const int lb = b.gameObject()->layer();
    // Checked before indexing, as a layer outside 0 to 31 would read beyond the array. The pair is
    // refused without the log entry ValidLayer makes.
    if (!LayerMask::IsValidLayer(la) || !LayerMask::IsValidLayer(lb)) return false;
    if (!collisionMasks_[static_cast<size_t>(la)].Contains(lb)) return false;
    const Rigidbody2D* ra = a.attachedRigidbody();
    const Rigidbody2D* rb = b.attachedRigidbody();
    if (ra != nullptr && ra->excludeLayers().Contains(lb)) return false;
    return rb == nullptr || !rb->excludeLayers().Contains(la);
}

void Physics2D::RefilterAll() {
    for (const auto& w : worlds_) w->Refilter(nullptr);
}

void Physics2D::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer, "SetLayerName")) return;
    Get().layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so a search for an empty name would find the first of
    // them, layer 3 at the start.
    if (name.empty()) return -1;
    // Exact comparison, lowest layer first: if two layers share a name, the lower number is
    // returned.
    const auto it = std::find(layerNames_.begin(), layerNames_.end(), name);
    return it == layerNames_.end() ? -1 : static_cast<int>(it - layerNames_.begin());
}

std::string Physics2D::LayerToName(int layer) const {
    return LayerMask::IsValidLayer(layer) ? layerNames_[static_cast<size_t>(layer)] : std::string{};
}

bool Physics2D::queriesHitTriggers() {
    return Get().queriesHitTriggers_;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    Get().queriesHitTriggers_ = hit;
}

bool Physics2D::queriesStartInColliders() {
    return Get().queriesStartInColliders_;
}

void Physics2D::SetQueriesStartInColliders(bool start) {
    Get().queriesStartInColliders_ = start;
}

// ---- queries ----

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask,
                                QueryTriggerInteraction triggers) {
    // A miss, or a scene without a world, gives a default RaycastHit2D.
    return FirstOr(
        Query(ActiveWorld(), layerMask, triggers,
              [&](const PhysicsQuery& q) { return q.Raycast(origin, direction, distance, false); }),
        RaycastHit2D{});
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Query(ActiveWorld(), layerMask, triggers,
                 [&](const PhysicsQuery& q) { return q.Raycast(origin, direction, distance, true); });
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    return FirstOr(Query(ActiveWorld(), layerMask, triggers,
                         [&](const PhysicsQuery& q) {
                             return q.BoxCast(origin, size, angle, direction, distance, false);
                         }),
                   RaycastHit2D{});
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, LayerMask layerMask,
                                                QueryTriggerInteraction triggers) {
    return Query(ActiveWorld(), layerMask, triggers, [&](const PhysicsQuery& q) {
        return q.BoxCast(origin, size, angle, direction, distance, true);
    });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return FirstOr(Query(ActiveWorld(), layerMask, triggers,
                         [&](const PhysicsQuery& q) { return q.OverlapPoint(point, false); }),
                   static_cast<Collider2D*>(nullptr));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask,
                                                    QueryTriggerInteraction triggers) {
    return Query(ActiveWorld(), layerMask, triggers,
                 [&](const PhysicsQuery& q) { return q.OverlapPoint(point, true); });
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask layerMask,
                                  QueryTriggerInteraction triggers) {
    return FirstOr(Query(ActiveWorld(), layerMask, triggers,
                         [&](const PhysicsQuery& q) { return q.OverlapBox(centre, size, angle, false); }),
                   static_cast<Collider2D*>(nullptr));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Query(ActiveWorld(), layerMask, triggers,
                 [&](const PhysicsQuery& q) { return q.OverlapBox(centre, size, angle, true); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, LayerMask layerMask,
                                     QueryTriggerInteraction triggers) {
    return FirstOr(Query(ActiveWorld(), layerMask, triggers,
                         [&](const PhysicsQuery& q) { return q.OverlapCircle(centre, radius, false); }),
                   static_cast<Collider2D*>(nullptr));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, LayerMask layerMask,
                                                     QueryTriggerInteraction triggers) {
    return Query(ActiveWorld(), layerMask, triggers,
                 [&](const PhysicsQuery& q) { return q.OverlapCircle(centre, radius, true); });
}

// ---- debug drawing ----

std::vector<ColliderOutline> Physics2D::ColliderOutlines() {
    std::vector<ColliderOutline> out;
    // Covers the worlds of all scenes, unlike the queries, which see only the active one.
    for (const auto& w : Get().worlds_) AppendColliderOutlines(*w, out);
    return out;
}

void Physics2D::CollectDebugShapes(std::vector<DebugShape>& out) {
    constexpr int kCircleSegments = 24;
    for (const ColliderOutline& o : ColliderOutlines()) {
        DebugShape shape;
        // The order of the tests decides the colour: a trigger is yellow even when static or
        // asleep, and a static collider is blue whatever its awake flag.
        shape.color = o.trigger    ? Color::Yellow()
                      : o.isStatic ? Color::Hex(0x4DA3FF)
                      : o.awake    ? Color::Green()
                                   : Color::Gray();
        if (o.circle) {
            for (int i = 0; i < kCircleSegments; ++i) {
                // The 24 points lie 15 degrees apart: i = 6 is a quarter turn, straight above the
                // centre. The last is at 345 degrees, so the first point is not repeated.
                const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
                shape.points.push_back(o.centre + Vector2{std::cos(a), std::sin(a)} * o.radius);
            }
        } else {
            shape.points = o.points;
        }
        out.push_back(std::move(shape));
    }
}

}  // namespace zv
