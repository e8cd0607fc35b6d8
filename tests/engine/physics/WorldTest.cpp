/*
 * Runs the physics world through scene changes, body and parent changes, scale changes and debug
 * drawing, checking after fixed steps what the world did. Each test builds objects with the
 * fixture's helpers, advances with Steps, then reads positions, recorded trigger events or point
 * queries. Most changes to transforms and parents are checked only after at least one step. Steps
 * also act as the clock: 50 of them make one second, so expected distances and speeds follow from
 * 0.02 s a step.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace zv::test {
namespace {

using WorldTest = PhysicsTest;

// Sorted, so a test can compare against a fixed list whatever order the outlines come in.
std::vector<std::string> OutlineNames() {
    std::vector<std::string> names;
    for (const ColliderOutline& o : Physics2D::ColliderOutlines()) names.push_back(o.collider->name());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(WorldTest, EachSceneHasItsOwnWorldAndItGoesWithTheScene) {
    SceneManager& scenes = engine_.Scenes();
    scenes.Register("First", [this](Scene&) {
        Box("ground", {0, 0}, {10, 1});
        Body("ball", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
        Box("zone", {20, 0}, {4, 4}, true);
    });
    scenes.Register("Second", [this](Scene&) {
        // Set while the second scene is being built, this gravity belongs to that scene's world
        // alone; the persistent set's world is checked below to keep the default.
        Physics2D::SetGravity({0, -1});
        Body("feather", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    });
    scenes.LoadNow("First");
    GameObject* keeper = Body("keeper", {20, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    // Without gravity the keeper stays at (20, 0), in the middle of the 4 by 4 zone, so the only
    // thing that can end the contact is the change of world.
    keeper->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Record(GameObject::Find("zone"));
    Steps(30);
    ASSERT_EQ(Events("TriggerEnter", "zone").size(), 1u);

    // Leaving for the persistent set moves the body to that set's world: its contacts there end.
    Object::DontDestroyOnLoad(keeper);
    Steps(1);
    EXPECT_EQ(Events("TriggerExit", "zone").size(), 1u);
    EXPECT_TRUE(keeper->GetComponent<Collider2D>()->isSimulated());

    scenes.RequestLoad("Second");
    Steps(1);
    // Ground, ball and zone went with the first scene. The keeper is still outlined because its
    // body already lived in the persistent world when the load was requested.
    EXPECT_EQ(OutlineNames(), (std::vector<std::string>{"feather", "keeper"}));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -1));
    Physics2D& physics = Physics2D::Get();
    EXPECT_EQ(physics.GravityOf(scenes.PersistentScene()), Physics2D::kDefaultGravity);
    auto* feather = GameObject::Find("feather")->GetComponent<Rigidbody2D>();
    // Both bodies now fall from rest for the same second, each under its own world's gravity: 1 ×
    // 1 s gives about -1 and 9.81 × 1 s about -9.81.
    keeper->GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    Steps(50);  // one second
    EXPECT_NEAR(feather->velocity().y, -1.0f, 0.05f);
    EXPECT_NEAR(keeper->GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.2f);
    EXPECT_EQ(Events("TriggerExit").size(), 1u);  // nothing more from the unloaded scene
}

TEST_F(WorldTest, CollidersFollowTheBodiesAboveThem) {
    GameObject* crate = Box("crate", {0, 5}, {1, 1});
    auto* box = crate->GetComponent<Collider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    Steps(10);
    // Exact equality is meant here: a collider without a body must not drift even by a rounding
    // error.
    EXPECT_EQ(crate->transform()->position().y, 5.0f);  // static

    auto* rb = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 5.0f);

    // A disabled body keeps its colliders out of the world until it comes back.
    rb->SetEnabled(false);
    EXPECT_FALSE(box->isSimulated());
    rb->SetEnabled(true);
    EXPECT_TRUE(box->isSimulated());

    // Destroyed, it leaves the collider behind as a static one where the body was.
    Object::Destroy(rb);
    Steps(1);
    // Read after the step that follows the destruction, so the next ten steps measure only whether
    // the leftover collider still moves.
    const float y = crate->transform()->position().y;
    Steps(10);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(box->isSimulated());
    EXPECT_EQ(crate->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y})->name(), "crate");
}

TEST_F(WorldTest, ReparentedColliderMovesToItsNewBody) {
    auto makeBody = [](const char* name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        return rb;
    };
    Rigidbody2D* first = makeBody("first", {0, 0});
    Rigidbody2D* second = makeBody("second", {10, 0});
    GameObject* part = GameObject::Create("part", first->transform());
    part->transform()->SetLocalPosition({1, 0});
    auto* box = part->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), first);
    // With false the part keeps its local (1, 0), so it lands at world (11, 0) beside the second
    // body, not at its old world place.
    part->transform()->SetParent(second->transform(), false);
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), second);
    EXPECT_TRUE(first->attachedColliders().empty());
    second->SetVelocity({0, 5});
    Steps(10);  // one unit up, the part with it
    EXPECT_EQ(Physics2D::OverlapPoint({11, 1})->name(), "part");
    // The old place must be empty too, or the collider would have been added to the new body
    // without leaving the first.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
}

TEST_F(WorldTest, ScaleShapesCollidersAndZeroScaleTakesThemOut) {
    GameObject* zone = Box("zone", {0, 0}, {1, 1}, true);
    // The mover spans 1.1 to 1.3 on x while the zone ends at 0.5, so they start apart.
    GameObject* mover = Body("mover", {1.2f, 0}, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
    Record(mover);
    Steps(1);
    EXPECT_TRUE(events_.empty());
    zone->transform()->SetLocalScale({3, 1, 1});  // now reaches 1.5 to each side
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 1u);
    // A box of zero width has no area to simulate. It leaves the world, which ends the contact as
    // an exit, and the scale set back below brings it in again as a fresh enter.
    zone->transform()->SetLocalScale({0, 1, 1});
    Steps(1);
    EXPECT_EQ(Events("TriggerExit").size(), 1u);
    EXPECT_FALSE(zone->GetComponent<Collider2D>()->isSimulated());
    zone->transform()->SetLocalScale({3, 1, 1});
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 2u);
    // A body's own scale shapes its colliders too.
    mover->transform()->SetPosition({2.0f, 0});
    // At x = 2.0 the mover is clear of the zone's edge at 1.5, which gives the second exit.
    Steps(1);
    ASSERT_EQ(Events("TriggerExit").size(), 2u);
    // Only the mover's width changes, not its position, so the third enter can come from nothing
    // but its reshaped collider.
    mover->transform()->SetLocalScale({5, 1, 1});
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 3u);
    LogCapture log;
    // A refused size is logged and leaves the previous one in place.
    zone->GetComponent<BoxCollider2D>()->SetSize({-1, 1});
    EXPECT_TRUE(log.Contains("[BoxCollider2D::SetSize] Size must be positive"));
    EXPECT_EQ(zone->GetComponent<BoxCollider2D>()->size(), Vector2(1, 1));
}

TEST_F(WorldTest, DebugOutlinesDescribeEveryCollider) {
    GameObject* turned = Box("turned", {2, 0}, {2, 1});
    turned->transform()->SetEulerAngles({0, 0, 90});
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 10});
    // The offset shifts the circle's centre to x = 0.5. The ball falls during the step, so only x
    // and the radius are compared below.
    ball->AddComponent<CircleCollider2D>()->SetOffset({0.5f, 0});
    ball->AddComponent<Rigidbody2D>();
    Box("zone", {-5, 0}, {1, 1}, true);
    Steps(1);
    const auto outlines = Physics2D::ColliderOutlines();
    ASSERT_EQ(outlines.size(), 3u);
    for (const ColliderOutline& o : outlines) {
        const std::string& n = o.collider->name();
        if (n == "turned") {
            ASSERT_EQ(o.points.size(), 4u);
            // Start values far outside the scene, so the first corner replaces both.
            float minX = 1e9f, maxY = -1e9f;
            for (Vector2 p : o.points) {
                minX = std::min(minX, p.x);
                maxY = std::max(maxY, p.y);
            }
            // Upright, the box is 1 wide and 2 tall around (2, 0): x runs from 1.5 to 2.5 and y
            // from -1 to 1.
            EXPECT_NEAR(minX, 1.5f, 1e-4f);  // 2 × 1 turned upright
            EXPECT_NEAR(maxY, 1.0f, 1e-4f);
            EXPECT_TRUE(o.isStatic);
            EXPECT_FALSE(o.awake);
        } else if (n == "ball") {
            EXPECT_TRUE(o.circle);
            EXPECT_NEAR(o.centre.x, 0.5f, 1e-4f);
            EXPECT_NEAR(o.radius, 0.5f, 1e-5f);
            EXPECT_TRUE(o.awake);
        } else {
            EXPECT_TRUE(o.trigger);
        }
    }
    std::vector<DebugShape> shapes;
    Physics2D::Get().CollectDebugShapes(shapes);
    ASSERT_EQ(shapes.size(), outlines.size());
    size_t circles = 0;
    for (const DebugShape& shape : shapes) {
        EXPECT_TRUE(shape.closed);
        EXPECT_FALSE(shape.screenSpace);
        // Adds one for each shape of 24 points, the count a circle is drawn with; the two boxes
        // add nothing, which leaves one.
        circles += shape.points.size() == 24;
    }
    EXPECT_EQ(circles, 1u);
}

}  // namespace
}  // namespace zv::test
