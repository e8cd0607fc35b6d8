#include "PhysicsTestSupport.h"

namespace zv::test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallingBodyLandsOnStaticBoxWithOneCollisionEnter) {
    GameObject* ground = Box("ground", {0, 0}, {10, 1});
    GameObject* ball = Body("ball", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    Record(ground);
    Record(ball);
    Steps(150);
    const auto groundEnters = Events("CollisionEnter", "ground");
    ASSERT_EQ(groundEnters.size(), 1u);
    EXPECT_EQ(groundEnters[0].other, "ball");
    EXPECT_LT(groundEnters[0].relativeVelocity.y, -5.0f);
    EXPECT_NEAR(groundEnters[0].normal.y, -1.0f, 1e-4f);
    const auto ballEnters = Events("CollisionEnter", "ball");
    ASSERT_EQ(ballEnters.size(), 1u);
    EXPECT_GT(ballEnters[0].relativeVelocity.y, 5.0f);
    EXPECT_NEAR(ballEnters[0].normal.y, 1.0f, 1e-4f);
    EXPECT_TRUE(Events("CollisionExit").empty());
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake());
}

}  // namespace
}  // namespace zv::test
