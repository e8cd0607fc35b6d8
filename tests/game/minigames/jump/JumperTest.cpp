#include "tests/game/minigames/jump/JumpFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Fingers.h"

#include <cmath>

namespace jump_test {
namespace {

class JumperTest : public JumpTest {
protected:
    zv::Rigidbody2D& body() { return *jumper().Rigidbody; }
    float X() { return jumper().transform()->position().x; }
    float Y() { return jumper().transform()->position().y; }
    // Puts the character at rest at `at` (in world units).
    void Place(zv::Vector2 at, zv::Vector2 velocity = {}) {
        body().SetPosition(at);
        body().SetVelocity(velocity);
    }
    static zv::GameObject* Shown(const char* name) {
        zv::GameObject* o = zv::GameObject::Find(name);
        return o != nullptr && o->activeInHierarchy() ? o : nullptr;
    }
};

// The first platform sits under the start: without any input the character bounces on it for as
// long as it likes. A phone that is not held level drifts it off, and the fall ends the play, once.
TEST_F(JumperTest, LeftAloneItBouncesOnTheFirstPlatformUntilATiltDriftsItOffAndTheFallEndsThePlay) {
    float lowest = Y(), highest = Y();
    for (int frame = 0; frame < kFps * 61; ++frame) {
        engine().RunFrames(1);
        lowest = std::min(lowest, Y());
        highest = std::max(highest, Y());
    }
    EXPECT_FALSE(follow().IsGameOver());
    EXPECT_GT(lowest, -2.5f);  // never through the platform
    EXPECT_GT(highest, 2.5f);  // a full jump each time
    EXPECT_LT(highest, 4.0f);

    zv::Input::Get().SetAccelerationOverride(zv::Vector3{0.03f, -1.0f, 0.0f});
    PlayFor(10.0);
    ASSERT_TRUE(follow().IsGameOver());
    EXPECT_FALSE(jumper().gameObject()->activeSelf());
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_FALSE(Shown("_miniGameCanvasScore"));
    EXPECT_EQ(Sent("Zorbjump_lose"), 1);
    EXPECT_EQ(Sent("Zorbjump_time: 1 minutes"), 1);
    EXPECT_EQ(Sent("Zorbjump_gems: 0"), 1);
    EXPECT_EQ(Sent("Zorbjump_monet: 0"), 1);

    // Whatever else would end it again changes nothing.
    follow().GameOver();
    menu().ForceGameOver();
    engine().RunFrames(10);
    EXPECT_EQ(Sent("Zorbjump_lose"), 1);
}

TEST_F(JumperTest, KeysAndTiltSteerAtUpToTwelveUnitsASecondFacingTheWayItGoes) {
    const struct {
        zv::KeyCode key;
        float tilt;  // an accelerometer reading instead, when no key
        float speed;
        bool flipped;
    } cases[] = {{zv::KeyCode::RightArrow, 0.0f, 12.0f, false},
                 {zv::KeyCode::A, 0.0f, -12.0f, true},
                 {zv::KeyCode::None, 0.2f, 6.0f, false},
                 {zv::KeyCode::None, -0.9f, -12.0f, true}};
    const auto* picture = jumper().GetComponentInChildren<zv::SpriteRenderer>();
    for (const auto& c : cases) {
        Place({0.0f, 0.0f});
        if (c.key != zv::KeyCode::None) zv::Input::Get().FeedKeyDown(c.key);
        if (c.key == zv::KeyCode::None)
            zv::Input::Get().SetAccelerationOverride(zv::Vector3{c.tilt, -1.0f, 0.0f});
        Seconds(0.25);
        EXPECT_NEAR(body().velocity().x, c.speed, 1e-3f) << c.speed;
        EXPECT_EQ(picture->flipX(), c.flipped) << c.speed;
        EXPECT_EQ(jumper().transform()->eulerAngles(), zv::Vector3{}) << "the body never turns";
        // Let go, it stops within a few frames and keeps facing the same way.
        if (c.key != zv::KeyCode::None) zv::Input::Get().FeedKeyUp(c.key);
        zv::Input::Get().SetAccelerationOverride(std::nullopt);
        Seconds(0.15);
        EXPECT_EQ(body().velocity().x, 0.0f) << c.speed;
        EXPECT_EQ(picture->flipX(), c.flipped) << c.speed;
    }
}

TEST_F(JumperTest, TheFieldsEdgesHoldTheCharacter) {
    for (const auto& [key, limit] : {std::pair{zv::KeyCode::RightArrow, Jumper::kRightLimit},
                                     std::pair{zv::KeyCode::LeftArrow, Jumper::kLeftLimit}}) {
        Place({0.0f, 1.0f});
        zv::Input::Get().FeedKeyDown(key);
        Seconds(1.0);
        EXPECT_EQ(X(), limit);
        zv::Input::Get().FeedKeyUp(key);
        engine().RunFrames(1);
    }
}

// Rising, it passes up through a platform; coming down it lands on it and bounces.
TEST_F(JumperTest, ItPassesUpThroughAPlatformAndLandsOnItFromAbove) {
    const zv::Vector3 second = spawner().Platforms().PoolList()[1]->transform()->position();
    ASSERT_NEAR(second.y, 2.0f, 1e-4f);
    Place({second.x, second.y - 1.5f}, {0.0f, 10.0f});
    float lowest = 100.0f;
    for (int frame = 0; frame < kFps * 4; ++frame) {
        engine().RunFrames(1);
        if (frame > kFps) lowest = std::min(lowest, Y());
    }
    EXPECT_GT(lowest, second.y);
    EXPECT_FALSE(follow().IsGameOver());
}

TEST_F(JumperTest, ATrampolineThrowsItThreePlatformsHighWithHeavierGravityAndSquashes) {
    spawner().ReleasePlatform();  // the 12th carries a trampoline
    Trampoline* spring = nullptr;
    for (const auto& p : spawner().Platforms().PoolList())
        if (p->gameObject()->activeSelf() && p->GetTrampoline() != nullptr) spring = p->GetTrampoline();
    ASSERT_NE(spring, nullptr);
    const zv::Vector3 at = spring->transform()->position();
    Place({at.x, at.y + 1.2f});
    float fastest = 0.0f;
    float flattest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        engine().RunFrames(1);
        fastest = std::max(fastest, body().velocity().y);
        flattest = std::min(flattest, spring->transform()->localScale().y);
    }
    EXPECT_NEAR(fastest, spring->_forceJump, 0.5f);
    EXPECT_EQ(body().gravityScale(), Trampoline::kGravityScale);
    EXPECT_LT(flattest, 0.5f);
    Seconds(1.5);  // two loops of the squash, there and back
    EXPECT_NEAR(spring->transform()->localScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(spring->transform()->localPosition().y, Trampoline::kHeight, 1e-4f);
}

// (The death zone is out of the way, or it would take the falling pieces first.)
TEST_F(JumperTest, ABreakingPlatformGivesWayUnderItAndLeavesPlayThreeSecondsLater) {
    zv::GameObject::Find("DeathZone")->SetActive(false);
    BrokenPlatform* broken = spawner().BrokenPlatforms().PoolList()[0].Get();
    ASSERT_TRUE(broken->gameObject()->activeSelf());  // the 10th platform's
    const zv::Vector3 at = broken->transform()->position();
    Place({at.x, at.y + 1.2f});
    for (int frame = 0; frame < 30 && !broken->IsBroken(); ++frame) engine().RunFrames(1);
    ASSERT_TRUE(broken->IsBroken());
    EXPECT_EQ(broken->_rigidbody->bodyType(), zv::RigidbodyType2D::Dynamic);
    Seconds(0.5);
    EXPECT_LT(body().velocity().y, -3.0f) << "it falls through, no bounce";
    EXPECT_LT(Y(), at.y);
    Seconds(2.0);
    EXPECT_NEAR(broken->_slices[0]->localEulerAngles().z, -90.0f, 1e-3f);
    EXPECT_NEAR(broken->_slices[1]->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(broken->gameObject()->activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(broken->gameObject()->activeSelf());
}

}  // namespace
}  // namespace jump_test
