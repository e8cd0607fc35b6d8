/*
 * Checks that bodies moved by game code, with MovePosition or by setting a position, still report
 * contacts and arrive where they were sent. One parameterised suite sweeps a kinematic mover
 * through different kinds of target, another moves sleeping bodies or the triggers around them.
 * The remaining tests look at approach velocity, pushing and very long moves. MovePosition sets a
 * target that the next step carries out, so each call is followed by a frame.
 */
#include "PhysicsTestSupport.h"

#include <cmath>

namespace zv::test {
namespace {

using KinematicTest = PhysicsTest;

// Moves `rb` along x from `from` to `to` in steps of about 0.1 units, one MovePosition per step.
void Sweep(Engine& engine, Rigidbody2D* rb, float from, float to) {
    // Rounding keeps a quotient that falls just below a whole number from losing a step. The
    // target has to lie beyond the start; otherwise the count is not positive and nothing moves.
    const int steps = static_cast<int>(std::lround((to - from) / 0.1f));
    for (int i = 1; i <= steps; ++i) {
        // Each target is computed from the start rather than added up, so rounding errors do not
        // build up and the last one is `to` itself.
        rb->MovePosition({from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), 0});
        engine.RunFrames(1);
    }
}

// Box2D makes no contacts between a kinematic body and a static or kinematic one; the layer does.
struct TargetCase {
    const char* name;
    std::optional<RigidbodyType2D> type;  // none: a collider without a body
    bool trigger;
    // The event kinds this case expects, as ContactRecorder spells them.
    const char* enter;
    const char* exit;
};

class KinematicTargetTest : public PhysicsTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(KinematicTargetTest, MovePositionThroughTargetReportsEnterAndExitOnce) {
    const TargetCase& p = GetParam();
    GameObject* target = p.type ? Body("target", {3, 0}, {1, 1}, *p.type, p.trigger)
                                : Box("target", {3, 0}, {1, 1}, p.trigger);
    // An empty optional never equals a value, so a target without a body is not asked for its
    // Rigidbody2D. Without gravity the target stays in the mover's path.
    if (p.type == RigidbodyType2D::Dynamic) target->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    GameObject* mover = Body("mover", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    Record(target);
    Record(mover);
    // The target covers 2.5 to 3.5 and the mover reaches 0.25 either way, so they touch from about
    // x = 2.25 to 3.75, well inside the sweep.
    Sweep(engine_, mover->GetComponent<Rigidbody2D>(), 0.0f, 6.0f);
    EXPECT_EQ(Events(p.enter, "target").size(), 1u);
    EXPECT_EQ(Events(p.exit, "target").size(), 1u);
    EXPECT_EQ(Events(p.enter, "mover").size(), 1u);
    EXPECT_EQ(Events(p.exit, "mover").size(), 1u);
    // Rules out events of the other kind as well: a trigger must not also report collisions, nor a
    // solid triggers.
    EXPECT_EQ(events_.size(), 4u);
    EXPECT_FLOAT_EQ(mover->transform()->position().x, 6.0f);  // nothing stops a kinematic body
}

INSTANTIATE_TEST_SUITE_P(
    Targets, KinematicTargetTest,
    ::testing::Values(
        TargetCase{"StaticTrigger", std::nullopt, true, "TriggerEnter", "TriggerExit"},
        TargetCase{"StaticBodyTrigger", RigidbodyType2D::Static, true, "TriggerEnter", "TriggerExit"},
        TargetCase{"KinematicTrigger", RigidbodyType2D::Kinematic, true, "TriggerEnter", "TriggerExit"},
        TargetCase{"DynamicTrigger", RigidbodyType2D::Dynamic, true, "TriggerEnter", "TriggerExit"},
        TargetCase{"StaticSolid", std::nullopt, false, "CollisionEnter", "CollisionExit"},
        TargetCase{"KinematicSolid", RigidbodyType2D::Kinematic, false, "CollisionEnter", "CollisionExit"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KinematicTest, SolidContactWithStaticReportsTheApproach) {
    // A box and a circle mover: Box2D collides the circle-and-polygon pair only the other way round.
    GameObject* wall = Box("wall", {2, 0}, {1, 4});
    GameObject* mover = Body("mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 10});
    ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Box("post", {2, 10}, {1, 4});
    Record(wall);
    Record(ball);
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    for (int i = 1; i <= 10; ++i) {
        // Moving 0.1 units in 0.02 s gives the 5 units/s expected below. The mover's right edge
        // starts at 0.5 and the wall's face is at 1.5, so they meet in the tenth step.
        mover->GetComponent<Rigidbody2D>()->MovePosition({0.1f * static_cast<float>(i), 0});
        ballBody->MovePosition({0.1f * static_cast<float>(i), 10});
        Steps(1);
    }
    const auto enters = Events("CollisionEnter", "wall");
    ASSERT_EQ(enters.size(), 1u);
    // The mover came at 5 units/s from the left: seen from the wall it moves right, into the wall.
    EXPECT_NEAR(enters[0].relativeVelocity.x, 5.0f, 1e-3f);
    EXPECT_NEAR(enters[0].normal.x, 1.0f, 1e-4f);
    const auto ballEnters = Events("CollisionEnter", "ball");
    ASSERT_EQ(ballEnters.size(), 1u);
    EXPECT_NEAR(ballEnters[0].relativeVelocity.x, -5.0f, 1e-3f);  // the post comes at the ball
    EXPECT_NEAR(ballEnters[0].normal.x, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mover->GetComponent<Rigidbody2D>()->velocity().x, 0.0f);  // own velocity restored
}

TEST_F(KinematicTest, KinematicBodyPushesDynamicBodies) {
    GameObject* crate = Body("crate", {2, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    GameObject* pusher = Body("pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Record(crate);
    Sweep(engine_, pusher->GetComponent<Rigidbody2D>(), 0.0f, 3.0f);
    EXPECT_EQ(Events("CollisionEnter", "crate").size(), 1u);
    // The pusher ends at 3, and two half widths put the crate at about 4; the margin allows for a
    // slight overlap while pushing.
    EXPECT_GT(crate->transform()->position().x, 3.9f);
}

// A body at rest falls asleep; game code that moves it (or moves a trigger onto it) must still
// get its contacts.
enum class Move { Sleeper, StaticTrigger, StaticBodyTrigger };
struct SleeperCase {
    const char* name;
    RigidbodyType2D type;
    // Which object is moved, and for a static trigger with a body, that it is moved through the
    // body instead of the transform.
    Move move;
};

class SleeperTest : public PhysicsTest, public ::testing::WithParamInterface<SleeperCase> {};

TEST_P(SleeperTest, MovedByTransformStillReports) {
    const SleeperCase& p = GetParam();
    GameObject* trigger = p.move == Move::StaticBodyTrigger
                              ? Body("trigger", {5, 0}, {1, 1}, RigidbodyType2D::Static, true)
                              : Box("trigger", {5, 0}, {1, 1}, true);
    GameObject* sleeper = Body("sleeper", {0, 0}, {1, 1}, p.type);
    auto* rb = sleeper->GetComponent<Rigidbody2D>();
    // Without gravity a dynamic body can come to rest in mid-air and fall asleep there.
    rb->SetGravityScale(0.0f);
    Record(trigger);
    Steps(100);
    // The case is worth nothing if the body is still awake, so the test stops here.
    ASSERT_FALSE(rb->IsAwake());
    switch (p.move) {
        case Move::Sleeper:
            sleeper->transform()->SetPosition({5, 0});
            break;
        case Move::StaticTrigger:
            trigger->transform()->SetPosition({0, 0});
            break;
        case Move::StaticBodyTrigger:
            trigger->GetComponent<Rigidbody2D>()->SetPosition({0, 0});
            break;
    }
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter", "trigger").size(), 1u);
    // The trigger is now at 5 or at 0 depending on the case; -5 is clear of both.
    sleeper->transform()->SetPosition({-5, 0});
    Steps(1);
    EXPECT_EQ(Events("TriggerExit", "trigger").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sleepers, SleeperTest,
    ::testing::Values(SleeperCase{"Dynamic", RigidbodyType2D::Dynamic, Move::Sleeper},
                      SleeperCase{"Kinematic", RigidbodyType2D::Kinematic, Move::Sleeper},
                      SleeperCase{"UnderMovedTrigger", RigidbodyType2D::Dynamic, Move::StaticTrigger},
                      SleeperCase{"UnderMovedStaticBody", RigidbodyType2D::Dynamic, Move::StaticBodyTrigger}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KinematicTest, FastMoveArrivesExactlyAndKeepsOwnVelocity) {
    auto* rb = Body("rb", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    rb->SetVelocity({0, 1});
    rb->MovePosition({7.25f, 3.5f});  // farther than Box2D lets a body travel in one step
    Steps(1);
    // Compared exactly: the body must land on the target itself, and its own velocity must not add
    // its 0.02 units of y in the same step.
    EXPECT_EQ(rb->position(), Vector2(7.25f, 3.5f));
    EXPECT_EQ(rb->transform()->position(), Vector3(7.25f, 3.5f, 0));
    EXPECT_EQ(rb->velocity(), Vector2(0, 1));
}

}  // namespace
}  // namespace zv::test
