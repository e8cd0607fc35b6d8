/*
 * Checks casts, rays, overlap tests and layer masks against small scenes whose answers can be
 * worked out by hand. Each scene is stepped once before it is queried, because colliders reach the
 * queries with a step or an explicit sync. Box casts run as a parameterised suite comparing the
 * reported distance with exact geometry. The other tests vary one filter at a time, such as the
 * layer mask, trigger handling, range or starting inside a collider, and name the collider that
 * should be found.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/LogCapture.h"

#include <cmath>

namespace zv::test {
namespace {

// b2ShapeCast stops a polygon skin (0.01 units) short of the true contact; corrected, the distance
// must be within this of the true one (world units; the cases below come out within 1e-5).
constexpr float kCastTolerance = 0.001f;

using QueryTest = PhysicsTest;

struct BoxCastCase {
    const char* name;
    bool circleTarget;
    float castAngle;    // degrees
    Vector2 direction;  // the target's near face lies 4 units away along it
};

class BoxCastTest : public PhysicsTest, public ::testing::WithParamInterface<BoxCastCase> {};

TEST_P(BoxCastTest, HitsAtTheTrueDistance) {
    const BoxCastCase& p = GetParam();
    // The diagonal case passes (1, 1), which is about 1.41 long; without normalising, the target
    // would stand too far away for the expected 4 units.
    const Vector2 dir = p.direction.Normalized();
    const Vector2 centre = dir * 4.5f;  // half a unit deep either way
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition(centre);
    if (p.circleTarget) {
        target->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    } else {
        // Face the caster squarely whatever the direction.
        target->transform()->SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg});
        target->AddComponent<BoxCollider2D>()->SetSize({1, 3});
    }
    Steps(1);
    // The unit cast box reaches its half extent along the direction (0.5 square on, 0.707 corner
    // first), so square on it hits the face 4 units ahead after 3.5.
    const float turn = p.castAngle * Mathf::Deg2Rad - std::atan2(dir.y, dir.x);
    // Half the width of a unit square seen along the direction. Square on it is 0.5 x (1 + 0) =
    // 0.5, and at 45 degrees 0.5 x (0.707 + 0.707) = 0.707, so the cast travels 3.293.
    const float reach = 0.5f * (std::fabs(std::cos(turn)) + std::fabs(std::sin(turn)));
    // The direction goes in unnormalised, so this also checks that the distance comes back in
    // world units.
    const RaycastHit2D hit = Physics2D::BoxCast({0, 0}, {1, 1}, p.castAngle, p.direction, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "target");
    EXPECT_NEAR(hit.distance, 4.0f - reach, kCastTolerance);
    EXPECT_NEAR(hit.fraction, hit.distance / 10.0f, 1e-5f);
    EXPECT_NEAR(Vector2::Dot(hit.normal, dir), -1.0f, 1e-3f);  // the target's face, towards the caster
    EXPECT_NEAR(Vector2::Dot(hit.point, dir), 4.0f, kCastTolerance);
}

INSTANTIATE_TEST_SUITE_P(Casts, BoxCastTest,
                         ::testing::Values(BoxCastCase{"BoxAhead", false, 0.0f, {1, 0}},
                                           BoxCastCase{"BoxDiagonal", false, 0.0f, {1, 1}},
                                           BoxCastCase{"CircleAhead", true, 0.0f, {0, -1}},
                                           BoxCastCase{"TurnedCastBox", true, 45.0f, {1, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(QueryTest, BoxCastStartingInsideHitsAtZeroAndMissesBeyondItsDistance) {
    Box("wall", {0, 0}, {2, 2});
    Box("far", {10, 0}, {1, 1});
    Steps(1);
    // The cast box already overlaps the wall, so there is no approach to measure: the distance is
    // 0 and the normal is simply the reverse of the direction.
    const RaycastHit2D inside = Physics2D::BoxCast({0.5f, 0}, {1, 1}, 0, {1, 0}, 1.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->name(), "wall");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.normal, Vector2(-1, 0));
    // The cast box's front is at 3.5 and the far box's face at 9.5, hence the 6 units.
    EXPECT_FALSE(Physics2D::BoxCast({3, 0}, {1, 1}, 0, {1, 0}, 5.9f));  // would need 6
    EXPECT_TRUE(Physics2D::BoxCast({3, 0}, {1, 1}, 0, {1, 0}, 6.1f));
    EXPECT_EQ(Physics2D::BoxCastAll({-3, 0}, {1, 1}, 0, {1, 0}, 20.0f).size(), 2u);
    // With this off, a collider that contains the start is skipped altogether, so both kinds of
    // cast go on to the far box.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::BoxCast({0.5f, 0}, {1, 1}, 0, {1, 0}, 20.0f).collider->name(), "far");
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0}, {1, 0}, 20.0f).collider->name(), "far");
    Physics2D::SetQueriesStartInColliders(true);
    LogCapture log;
    EXPECT_FALSE(Physics2D::BoxCast({3, 0}, {0, 1}, 0, {1, 0}, 5.0f));
    EXPECT_TRUE(log.Contains("[Physics2D::BoxCast] Box size must be positive"));
}

TEST_F(QueryTest, LayerMasksAndTriggerSettingsFilterCasts) {
    constexpr int kWalls = 9;
    GameObject* sensor = Box("sensor", {2, 0}, {1, 1}, true);
    GameObject* wall = Box("wall", {4, 0}, {1, 1});
    wall->SetLayer(kWalls);
    GameObject* hidden = Box("hidden", {1, 0}, {0.2f, 0.2f});
    hidden->SetLayer(Physics2D::kIgnoreRaycastLayer);
    Steps(1);
    // Along the ray come hidden at 0.9, sensor at 1.5 and wall at 3.5. The default mask leaves out
    // the hidden box's layer, and triggers count by default, so the sensor is first.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "sensor");
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore)
                  .collider->name(),
              "wall");
    // Nothing is left on layer 0: the sensor is ignored as a trigger, and the other two boxes are
    // on other layers.
    EXPECT_FALSE(
        Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::Layer(0), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, LayerMask::Layer(kWalls)).collider,
              wall->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::Everything()).collider->name(), "hidden");
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "wall");
    // An explicit choice in the call wins over the global setting just turned off.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide)
                  .collider,
              sensor->GetComponent<Collider2D>());
}

TEST_F(QueryTest, RaycastReportsPointNormalAndDistanceNearestFirst) {
    Box("near", {3, 0}, {2, 2});
    GameObject* far = GameObject::Create("far");
    far->transform()->SetPosition({8, 0});
    far->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    Steps(1);
    // The direction is 2 long, yet the distance must be the 2 world units to the near box's face,
    // not 1.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->name(), "far");
    EXPECT_NEAR(all[1].distance, 7.0f, 1e-4f);
    // The circle's edge is 7 units away, beyond this range, so just the near box is left.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f).size(), 1u);
    // Starting inside a collider hits it at once.
    const RaycastHit2D inside = Physics2D::Raycast({3, 0}, {0, 1});
    EXPECT_EQ(inside.collider->name(), "near");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

TEST_F(QueryTest, OverlapTestsFindWhatTheyTouch) {
    Box("square", {0, 0}, {2, 2});
    GameObject* round = GameObject::Create("round");
    round->transform()->SetPosition({5, 0});
    round->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    Box("zone", {0, 5}, {2, 2}, true)->SetLayer(4);
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f})->name(), "square");
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 0.5f})->name(), "round");
    // From the centre this is (0.8, 0.8), and 0.64 + 0.64 = 1.28 is more than the squared radius
    // of 1; the point before gave 0.89.
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 0.8f}), nullptr);  // outside the circle, inside its box
    // This box covers x from 0.9 to 4.1 and reaches both the square, ending at 1, and the circle,
    // starting at 4. The narrower one below covers 1.05 to 3.95 and misses both.
    EXPECT_EQ(Physics2D::OverlapBoxAll({2.5f, 0}, {3.2f, 1}, 0).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({2.5f, 0}, {2.9f, 1}, 0).size(), 0u);
    // Turned by 30 degrees the half width grows from 1.45 to about 1.506, so a corner gets to x =
    // 0.994, just inside the square's edge at 1.
    EXPECT_EQ(Physics2D::OverlapBox({2.5f, 0}, {2.9f, 1}, 30.0f)->name(), "square");  // a turned box reaches
    // The circle reaches up to y = 4.1 and the zone starts at 4. The next two queries drop the
    // zone by its layer, then as a trigger.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3.5f}, 0.6f)->name(), "zone");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3.5f}, 0.6f, LayerMask::Layer(0)), nullptr);
    EXPECT_EQ(
        Physics2D::OverlapCircle({0, 3.5f}, 0.6f, LayerMask::Everything(), QueryTriggerInteraction::Ignore),
        nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.5f, 0}, 1.6f).size(), 2u);
}

TEST_F(QueryTest, MovesReachCastsAtTheNextStepOrOnRequest) {
    GameObject* wall = Box("wall", {0, 0}, {1, 1});
    Steps(1);
    wall->transform()->SetPosition({5, 0});
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);  // not stepped yet
    // Brings the moved transform into the physics world without advancing time.
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0})->name(), "wall");
}

TEST_F(QueryTest, LayerNamesMakeMasks) {
    Physics2D::SetLayerName(8, "Obstacle");
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Obstacle");
    LogCapture log;
    // Bit 8 for Obstacle and bit 0 for Default; the unknown name adds no bit and is logged.
    EXPECT_EQ(LayerMask::GetMask({"Obstacle", "Default", "Nowhere"}).value, (1u << 8) | 1u);
    EXPECT_TRUE(log.Contains("[LayerMask::GetMask] No layer is named 'Nowhere'"));
    // A mask has 32 bits, so a layer number outside 0 to 31 is refused with a message.
    Physics2D::SetLayerName(40, "Too far");
    EXPECT_TRUE(log.Contains("[Physics2D::SetLayerName] Layer 40 is not 0 to 31"));
}

}  // namespace
}  // namespace zv::test
