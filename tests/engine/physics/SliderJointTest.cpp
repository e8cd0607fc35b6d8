#include "PhysicsTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/physics/SliderJoint2D.h"

namespace zv::test {
namespace {

class SliderJointTest : public PhysicsTest {
protected:
    // A dynamic body held on a line through its start at `angle` degrees.
    Rigidbody2D* Slider(const std::string& name, Vector2 at, float angle) {
        GameObject* o = Body(name, at, {1, 1}, RigidbodyType2D::Dynamic);
        o->AddComponent<SliderJoint2D>()->SetAngle(angle);
        return o->GetComponent<Rigidbody2D>();
    }
};

TEST_F(SliderJointTest, AHeldBodyMovesOnlyAlongItsLineWhateverPushesIt) {
    Box("ground", {0, -0.5f}, {20, 1});
    Rigidbody2D* upright = Slider("upright", {2, 4}, 90);
    Rigidbody2D* level = Slider("level", {-2, 4}, 0);
    upright->AddForce({300, 0}, ForceMode2D::Impulse);
    level->AddForce({300, 0}, ForceMode2D::Impulse);
    Steps(100);
    EXPECT_NEAR(upright->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(upright->position().y, 0.5f, 0.02f);  // fell onto the ground along its line
    EXPECT_NEAR(level->position().y, 4.0f, 1e-3f);    // gravity cannot pull it off its line
    EXPECT_GT(level->position().x, 10.0f);
    EXPECT_NEAR(upright->rotation(), 0.0f, 1e-3f);
}

TEST_F(SliderJointTest, LimitsStopTheBodyAlongItsLine) {
    Rigidbody2D* body = Slider("body", {0, 3}, 90);
    auto* joint = body->GetComponent<SliderJoint2D>();
    joint->SetLimits(-1.0f, 1.0f);
    Steps(100);
    EXPECT_NEAR(body->position().y, 2.0f, 0.02f);
    EXPECT_NEAR(joint->jointTranslation(), -1.0f, 0.02f);
    body->SetVelocity({0, 40});
    Steps(2);
    EXPECT_LE(body->position().y, 4.02f);

    LogCapture log;
    joint->SetLimits(1.0f, -1.0f);
    EXPECT_TRUE(log.Contains("The lower limit 1 is above the upper -1"));
    EXPECT_EQ(joint->lowerLimit(), -1.0f);
}

TEST_F(SliderJointTest, TheJointComesBackWithItsBodyAndGoesWithItsObject) {
    Rigidbody2D* body = Slider("body", {1, 0}, 90);
    body->SetGravityScale(0.0f);
    body->gameObject()->SetActive(false);
    body->gameObject()->SetActive(true);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->AddForce({50, 50}, ForceMode2D::Impulse);
    Steps(20);
    EXPECT_NEAR(body->position().x, 1.0f, 1e-3f);  // the anchor stayed where the joint first started
    EXPECT_GT(body->position().y, 1.0f);

    // Destroyed with its body in one go, and on its own: nothing is left dangling.
    Object::Destroy(body->gameObject());
    Rigidbody2D* other = Slider("other", {0, 0}, 0);
    Object::Destroy(other->GetComponent<SliderJoint2D>());
    Steps(2);
    other->AddForce({0, 50}, ForceMode2D::Impulse);
    Steps(5);
    EXPECT_GT(other->position().y, 0.5f);

    LogCapture log;
    Box("plain", {5, 5}, {1, 1})->AddComponent<SliderJoint2D>();
    EXPECT_TRUE(log.Contains("'plain' has no Rigidbody2D to hold"));
}

}  // namespace
}  // namespace zv::test
