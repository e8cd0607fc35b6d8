/*
 * Runs rigid bodies in a live engine and checks where they end up: falling, sleeping, paused,
 * under a parent, pushed by forces and switched between types. The tests build objects with Box
 * and Body, attach recorders where contacts matter, advance time with Steps, then read transforms,
 * body state or the shared event log. A step lasts 0.02 s, so expected values follow from step
 * counts, 50 to the second. A recorder has to be attached before the step whose contacts it should
 * hear.
 */
#include "PhysicsTestSupport.h"

namespace zv::test {
namespace {

using BodyTest = PhysicsTest;

// The ball's bottom starts 4 units above the ground's top (4.5 against 0.5), so it lands after
// about 0.9 s, or 45 steps; the remaining steps let it settle and fall asleep.
TEST_F(BodyTest, FallingBodyLandsOnStaticBoxWithOneCollisionEnter) {
    GameObject* ground = Box("ground", {0, 0}, {10, 1});
    GameObject* ball = Body("ball", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    Record(ground);
    Record(ball);
    Steps(150);
    const auto groundEnters = Events("CollisionEnter", "ground");
    ASSERT_EQ(groundEnters.size(), 1u);
    EXPECT_EQ(groundEnters[0].other, "ball");
    // About sqrt(2 g h) = 8.9 units/s downward at impact, seen from the ground.
    EXPECT_LT(groundEnters[0].relativeVelocity.y, -8.0f);
    // The normal points from the other collider towards the receiver, so the two sides see
    // opposite signs: -1 for the ground below, 1 for the ball above.
    EXPECT_NEAR(groundEnters[0].normal.y, -1.0f, 1e-4f);
    EXPECT_GE(groundEnters[0].contactCount, 1);
    const auto ballEnters = Events("CollisionEnter", "ball");
    ASSERT_EQ(ballEnters.size(), 1u);
    EXPECT_GT(ballEnters[0].relativeVelocity.y, 8.0f);
    EXPECT_NEAR(ballEnters[0].normal.y, 1.0f, 1e-4f);
    EXPECT_TRUE(Events("CollisionExit").empty());
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake());
}

// A body that may not sleep stays awake at rest, also through a type change, and may fall
// asleep again once allowed.
TEST_F(BodyTest, SleepingCanBeTurnedOff) {
    Box("ground", {0, 0}, {10, 1});
    auto* ball = Body("ball", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    ball->SetSleepingAllowed(false);
    Steps(150);
    EXPECT_TRUE(ball->IsAwake());
    // The round trip through another type must not lose the setting, so the body rests for another
    // 3 s afterwards.
    ball->SetBodyType(RigidbodyType2D::Kinematic);
    ball->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(150);
    EXPECT_TRUE(ball->IsAwake());
    ball->SetSleepingAllowed(true);
    Steps(150);
    EXPECT_FALSE(ball->IsAwake());
}

TEST_F(BodyTest, TimeScaleZeroFreezesEveryBody) {
    auto* falling = Body("falling", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    auto* sliding = Body("sliding", {5, 0}, {1, 1}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    auto* moved = Body("moved", {-5, 0}, {1, 1}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    GameObject* trigger = Box("trigger", {-3, 0}, {1, 1}, true);
    Record(trigger);
    sliding->SetVelocity({2, 0});
    Steps(1);
    const Vector3 before[] = {falling->transform()->position(), sliding->transform()->position(),
                              moved->transform()->position()};
    Time::SetTimeScale(0.0f);
    // The target is set while time stands still, so it has to wait: the body stays at -5 and
    // arrives in the first step after time runs again.
    moved->MovePosition({-3, 0});
    Steps(50);
    EXPECT_EQ(falling->transform()->position(), before[0]);
    EXPECT_EQ(sliding->transform()->position(), before[1]);
    EXPECT_EQ(moved->transform()->position(), before[2]);
    EXPECT_TRUE(events_.empty());
    Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_LT(falling->transform()->position().y, before[0].y);
    EXPECT_GT(sliding->transform()->position().x, before[1].x);
    EXPECT_EQ(moved->transform()->position().x, -3.0f);
    // At -5 the body's right edge is at -4.5, one unit short of the trigger's left edge at -3.5,
    // so this enter comes from the arrival at -3.
    EXPECT_EQ(Events("TriggerEnter", "trigger").size(), 1u);
}

TEST_F(BodyTest, TransformAndBodyFollowEachOtherWithParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({2, 0});
    auto* rb = child->AddComponent<Rigidbody2D>();
    child->AddComponent<BoxCollider2D>();
    rb->SetGravityScale(0.0f);
    Steps(1);
    // The body sits at the child's world position (the parent turned it by 90 degrees).
    EXPECT_NEAR(rb->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);

    rb->SetVelocity({0, 5});  // one step: 0.1 units up in the world
    Steps(1);
    EXPECT_NEAR(child->transform()->position().y, 2.1f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().x, 10.0f, 1e-4f);

    rb->SetVelocity({0, 0});
    parent->transform()->SetPosition({0, 0});  // moving the parent carries the body along
    Steps(1);
    EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);
    // The 2.1 shows that the body's own motion was written back into the child's local position;
    // from a stale local position y would be 2.0.
    EXPECT_NEAR(rb->position().y, 2.1f, 1e-4f);
}

TEST_F(BodyTest, VelocityGravityAndRotationSettings) {
    auto* rb = Body("rb", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    rb->SetVelocity({3, 4});
    rb->SetVelocityX(-1);
    EXPECT_EQ(rb->velocity(), Vector2(-1, 4));
    rb->SetVelocityY(0);
    EXPECT_EQ(rb->velocity(), Vector2(-1, 0));

    rb->SetGravityScale(0.0f);
    Steps(10);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    rb->SetGravityScale(2.0f);
    Steps(10);  // 0.2 s of twice the gravity
    EXPECT_NEAR(rb->velocity().y, -2.0f * 9.81f * 0.2f, 0.05f);

    rb->SetAngularVelocity(90.0f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
    // At 90 degrees/s the body would turn 9 degrees in the 5 steps, and more with the torque;
    // frozen, it must keep the exact angle.
    rb->SetFreezeRotation(true);
    const float angle = rb->rotation();
    rb->AddTorque(50.0f, ForceMode2D::Impulse);
    Steps(5);
    EXPECT_EQ(rb->rotation(), angle);
    EXPECT_EQ(rb->mass(), 1.0f);
}

TEST_F(BodyTest, ForcesAndImpulsesScaleWithMass) {
    auto* light = Body("light", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    auto* heavy = Body("heavy", {5, 0}, {1, 1}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    heavy->SetMass(4.0f);
    heavy->SetMass(-1.0f);  // refused
    EXPECT_EQ(heavy->mass(), 4.0f);
    for (auto* rb : {light, heavy}) {
        rb->SetGravityScale(0.0f);
        // An impulse changes the velocity at once by impulse over mass, so the checks need no
        // step: 8 / 1 = 8 and 8 / 4 = 2.
        rb->AddForce({8, 0}, ForceMode2D::Impulse);
    }
    EXPECT_NEAR(light->velocity().x, 8.0f, 1e-4f);
    EXPECT_NEAR(heavy->velocity().x, 2.0f, 1e-4f);
    light->AddForce({0, 50});  // a force acts over the next step: 50 × 0.02 / 1
    Steps(1);
    EXPECT_NEAR(light->velocity().y, 1.0f, 1e-4f);
}

TEST_F(BodyTest, BodyTypeSwitchesAtRunTime) {
    Box("ground", {0, -10}, {10, 1});
    GameObject* platform = Body("platform", {0, 0}, {2, 0.5f}, RigidbodyType2D::Static);
    auto* rb = platform->GetComponent<Rigidbody2D>();
    rb->SetVelocity({5, 5});  // a static body has none
    Steps(20);
    EXPECT_EQ(platform->transform()->position(), Vector3(0, 0, 0));
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(20);
    EXPECT_LT(platform->transform()->position().y, -0.5f);
    rb->SetIsKinematic(true);
    // A kinematic body moves by its velocity, so the speed gained in the fall is cleared before
    // the height is expected to hold still.
    rb->SetVelocity({0, 0});
    const float y = platform->transform()->position().y;
    Steps(20);
    EXPECT_EQ(platform->transform()->position().y, y);  // no gravity on a kinematic body
}

TEST_F(BodyTest, SwitchingTypeInsideATriggerSendsNoExtraCallbacks) {
    GameObject* zone = Box("zone", {0, 0}, {4, 4}, true);
    GameObject* mover = Body("mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Record(zone);
    Steps(2);
    ASSERT_EQ(Events("TriggerEnter").size(), 1u);
    auto* rb = mover->GetComponent<Rigidbody2D>();
    // Box2D drops a body's contacts when its type changes and finds them again later; neither may
    // reach the zone as an exit or a second enter.
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetGravityScale(0.0f);
    Steps(3);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    Steps(3);
    EXPECT_EQ(Events("TriggerEnter").size(), 1u);
    EXPECT_TRUE(Events("TriggerExit").empty());
    rb->SetBodyType(RigidbodyType2D::Static);  // static against static: no contact any more
    Steps(1);
    EXPECT_EQ(Events("TriggerExit").size(), 1u);
}

TEST_F(BodyTest, NotSimulatedBodyNeitherMovesNorTouches) {
    Box("ground", {0, 0}, {10, 1});
    // The ball's bottom starts 0.01 above the ground's top, so it touches within the 5 steps.
    GameObject* ball = Body("ball", {0, 1.01f}, {1, 1}, RigidbodyType2D::Dynamic);
    Record(ball);
    Steps(5);
    ASSERT_EQ(Events("CollisionEnter").size(), 1u);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    Steps(20);
    EXPECT_EQ(Events("CollisionExit").size(), 1u);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
}

TEST_F(BodyTest, AContinuousBodyCannotPassThroughAThinMovingOne) {
    const struct {
        CollisionDetectionMode2D mode;
        bool passes;
    } cases[] = {{CollisionDetectionMode2D::Discrete, true}, {CollisionDetectionMode2D::Continuous, false}};
    float x = 0.0f;
    for (const auto& c : cases) {
        // The plank is dynamic because Box2D by default stops fast bodies at static ones even
        // without continuous detection.
        auto* plank = Body("plank", {x, 5}, {0.1f, 3}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
        plank->SetGravityScale(0.0f);
        // A heavy plank hardly moves when hit, so comparing with its starting x still tells
        // whether the shot got past.
        plank->SetMass(100.0f);
        auto* shot =
            Body("shot", {x - 3, 5}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
        shot->SetGravityScale(0.0f);
        shot->SetCollisionDetectionMode(c.mode);
        shot->SetVelocity({90, 0});  // 1.8 units a step, far more than the plank is thick
        // Relative to the plank the shot's centre goes from -3 to -1.2, 0.6 and 2.4. None of these
        // positions touches the plank, so discrete detection misses it.
        Steps(3);
        EXPECT_EQ(shot->position().x > x, c.passes) << static_cast<int>(c.mode);
        // Both pairs live in the same world, so the next one is built well clear of this one.
        x += 20.0f;
    }
}

}  // namespace
}  // namespace zv::test
