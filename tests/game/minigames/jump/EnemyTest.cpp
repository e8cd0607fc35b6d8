#include "tests/game/minigames/jump/JumpFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace jump_test {
namespace {

class EnemyTest : public JumpTest {
protected:
    EnemyTest() {
        // The column's own enemy starts far above the character; this one is the test's.
        enemy = spawner().Enemies().PoolList()[0].Get();
    }
    // Holds the character still at `at`, touching nothing.
    void Pin(zv::Vector2 at) {
        jumper().Rigidbody->SetPosition(at);
        jumper().Rigidbody->SetSimulated(false);
    }
    void Put(HqdEnemy& e, zv::Vector2 at) {
        e.gameObject()->SetActive(false);
        e.transform()->SetPosition({at.x, at.y, 0.0f});
        e.gameObject()->SetActive(true);
    }
    static int Flying(const HqdEnemy& e) { return Active(e.Pooler()); }

    HqdEnemy* enemy = nullptr;
};

// Only the vertical distance counts, and the first shot comes one cooldown after the enemy appears.
TEST_F(EnemyTest, AnEnemyFiresAtTheCharacterEveryCooldownOnlyWithinItsVerticalRange) {
    const struct {
        float dx, dy;
        bool fires;
    } cases[] = {{-5.0f, 7.4f, true}, {-5.0f, -7.4f, true}, {0.5f, 7.6f, false}, {0.5f, -7.6f, false}};
    for (const auto& c : cases) {
        Pin({0.0f, 0.0f});
        Put(*enemy, {c.dx, c.dy});
        const int before = Flying(*enemy);
        Seconds(HqdEnemy::ATTACK_COOLDOWN - 0.1);
        EXPECT_EQ(Flying(*enemy), before) << c.dy;
        Seconds(0.2);
        EXPECT_EQ(Flying(*enemy), before + (c.fires ? 1 : 0)) << c.dy;
        for (const auto& shot : enemy->Pooler().PoolList()) {
            if (!shot->gameObject()->activeSelf()) continue;
            const zv::Vector2 towards =
                (zv::Vector2{0.0f, 0.0f} - shot->transform()->position().xy()).Normalized();
            EXPECT_GT(zv::Vector2::Dot(towards, shot->TargetPosition().Normalized()), 0.99f) << c.dy;
        }
        Seconds(HqdEnemy::ATTACK_COOLDOWN);
        EXPECT_EQ(Flying(*enemy), before + (c.fires ? 2 : 0)) << c.dy;
        enemy->gameObject()->SetActive(false);
        for (const auto& shot : enemy->Pooler().PoolList()) shot->gameObject()->SetActive(false);
    }
}

// A shot flies at where the character was; one that finds it knocks it out, and the character
// falls through the platforms to the death zone.
TEST_F(EnemyTest, AShotKnocksTheCharacterOutAndItFallsThroughEverythingToTheEnd) {
    Put(*enemy, {0.0f, 5.0f});
    Pin({0.0f, 0.0f});
    Seconds(HqdEnemy::ATTACK_COOLDOWN + 0.05);
    ASSERT_EQ(Flying(*enemy), 1);
    jumper().Rigidbody->SetSimulated(true);
    Seconds(1.0);
    EXPECT_TRUE(jumper().IsKnockedOut());
    EXPECT_EQ(Flying(*enemy), 0) << "the shot that hit is gone";
    EXPECT_TRUE(jumper()._spriteRenderer->flipY());
    EXPECT_EQ(jumper().Rigidbody->gravityScale(), Jumper::kKnockedOutGravityScale);
    PlayFor(5.0);
    EXPECT_TRUE(follow().IsGameOver());
    EXPECT_EQ(Sent("Zorbjump_lose"), 1);
}

TEST_F(EnemyTest, TouchingAnEnemyFromTheSideKnocksTheCharacterOut) {
    // Beside it: out.
    Put(*enemy, {0.9f, 0.0f});
    jumper().Rigidbody->SetPosition({0.0f, 0.0f});
    jumper().Rigidbody->SetVelocity({});
    zv::Input::Get().FeedKeyDown(zv::KeyCode::RightArrow);
    Seconds(0.3);
    zv::Input::Get().FeedKeyUp(zv::KeyCode::RightArrow);
    EXPECT_TRUE(jumper().IsKnockedOut());
    EXPECT_TRUE(enemy->IsAbleToAttack());
}

TEST_F(EnemyTest, LandingOnAnEnemysTopBouncesAndDefeatsIt) {
    Put(*enemy, {3.0f, 0.0f});
    jumper().Rigidbody->SetPosition({3.0f, 2.0f});
    jumper().Rigidbody->SetVelocity({});
    float fastest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        engine().RunFrames(1);
        fastest = std::max(fastest, jumper().Rigidbody->velocity().y);
    }
    EXPECT_FALSE(jumper().IsKnockedOut());
    EXPECT_NEAR(fastest, 10.0f, 0.5f);
    EXPECT_FALSE(enemy->IsAbleToAttack());
    EXPECT_TRUE(enemy->_spriteRenderer->flipY());
    EXPECT_EQ(enemy->_rigidbody->bodyType(), zv::RigidbodyType2D::Dynamic);
    Seconds(HqdEnemy::kDefeatedSeconds);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

// Each delayed end is a routine of its object: given back early and handed out again, the object
// lives its new life in full.
TEST_F(EnemyTest, ALateEndNeverReachesAnObjectThatHasBeenReusedSince) {
    Pin({0.0f, -20.0f});  // far below everything: nothing fires at it or lands on it
    zv::GameObject::Find("DeathZone")->SetActive(false);

    // An enemy defeated, taken by the zone at once, and placed again within its 2 s.
    Put(*enemy, {5.0f, 30.0f});
    enemy->TriggerCollision(false);
    Seconds(0.5);
    Put(*enemy, {5.0f, 30.0f});
    Seconds(HqdEnemy::kDefeatedSeconds);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->IsAbleToAttack());

    // A shot given back after a second and fired again: the first life's end does not end it.
    HqdProjectile* shot = enemy->Pooler().PoolList()[0].Get();
    auto fire = [&] {
        shot->gameObject()->SetActive(true);
        shot->transform()->SetPosition({5.0f, 30.0f, 0.0f});
        shot->SetupDirection({-5.0f, 30.0f});
    };
    fire();
    Seconds(1.0);
    shot->gameObject()->SetActive(false);
    fire();
    Seconds(shot->_lifeTime - 0.5);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(shot->gameObject()->activeSelf());

    // A broken platform given back and placed again, mended.
    BrokenPlatform* broken = spawner().BrokenPlatforms().PoolList()[0].Get();
    broken->_rigidbody->SetBodyType(zv::RigidbodyType2D::Static);
    jumper().Rigidbody->SetSimulated(true);
    jumper().Rigidbody->SetPosition(broken->transform()->position().xy() + zv::Vector2{0.0f, 1.2f});
    for (int frame = 0; frame < 30 && !broken->IsBroken(); ++frame) engine().RunFrames(1);
    ASSERT_TRUE(broken->IsBroken());
    Pin({0.0f, -20.0f});
    Seconds(1.0);
    broken->gameObject()->SetActive(false);
    broken->transform()->SetPosition({0.0f, 30.0f, 0.0f});
    broken->gameObject()->SetActive(true);
    EXPECT_FALSE(broken->IsBroken());
    EXPECT_EQ(broken->_rigidbody->bodyType(), zv::RigidbodyType2D::Static);
    EXPECT_EQ(broken->_slices[0]->localEulerAngles(), zv::Vector3{});
    Seconds(BrokenPlatform::kLifeAfterBreakSeconds);
    EXPECT_TRUE(broken->gameObject()->activeSelf());
}

TEST_F(EnemyTest, AShotAimedAtItsOwnPlaceIsNotFired) {
    HqdProjectile* shot = enemy->Pooler().PoolList()[0].Get();
    shot->gameObject()->SetActive(true);
    shot->transform()->SetPosition({2.0f, 3.0f, 0.0f});
    zv::LogCapture log;
    shot->SetupDirection({2.0f, 3.0f});
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_FALSE(shot->IsAbleToMove());
    EXPECT_TRUE(log.Contains(zv::LogLevel::Warning, "[HqdProjectile::SetupDirection]"));
    engine().RunFrames(5);
    const zv::Vector3 p = shot->transform()->position();
    EXPECT_EQ(p, (zv::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace jump_test
