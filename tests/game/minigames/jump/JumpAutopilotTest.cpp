#include "tests/game/minigames/jump/JumpFixture.h"

#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace jump_test {
namespace {

class AutopilotTest : public JumpTest {
protected:
    AutopilotTest() { autopilot().SetOn(true); }
    // Back on its feet after a hit, so that one play lasts.
    static void Revive() {
        Jumper& j = jumper();
        j._isInputAble = true;
        j.Rigidbody->SetGravityScale(1.0f);
        j.Rigidbody->SetExcludeLayers(zv::LayerMask::Nothing());
        j._spriteRenderer->SetFlipY(false);
    }
};

TEST_F(AutopilotTest, ItClimbsPastThirtyPointsWithTheKeys) {
    engine().RunUntil([] { return Score() >= 30 || follow().IsGameOver(); }, kFps * 120);
    EXPECT_GE(Score(), 30);
    EXPECT_FALSE(jumper().IsKnockedOut());
}

// Ten minutes of play, the same play going on after a hit: the pools stop growing once the column
// has cycled. A play that ends (or stalls, the autopilot stuck under an enemy) is played again,
// each from its own small pools.
TEST_F(AutopilotTest, ThePoolsStayBoundedOverTenMinutesOfPlay) {
    size_t platforms = 0, springs = 0, enemies = 0, broken = 0, shots = 0;
    int points = 0, lastScore = 0, sinceLastPoint = 0;
    for (int frame = 0; frame < kFps * 600; ++frame) {
        engine().RunFrames(1);
        if (Score() != lastScore) sinceLastPoint = 0;
        points += std::max(0, Score() - lastScore);
        lastScore = Score();
        if (++sinceLastPoint > kFps * 30) menu().ForceGameOver();
        if (follow().IsGameOver()) {
            const Jumper* last = Jumper::Instance.Get();
            menu().RepeatLevel(true);
            ASSERT_TRUE(engine().RunUntil(
                [last] { return Jumper::Instance && Jumper::Instance.Get() != last; }, 600));
            autopilot().SetOn(true);
            lastScore = sinceLastPoint = 0;
            continue;
        }
        if (jumper().IsKnockedOut()) Revive();
        platforms = std::max(platforms, spawner().Platforms().PoolList().size());
        springs = std::max(springs, spawner().Trampolines().PoolList().size());
        enemies = std::max(enemies, spawner().Enemies().PoolList().size());
        broken = std::max(broken, spawner().BrokenPlatforms().PoolList().size());
        for (const auto& e : spawner().Enemies().PoolList())
            shots = std::max(shots, e->Pooler().PoolList().size());
    }
    EXPECT_GE(points, 300) << "the column cycled";
    EXPECT_EQ(platforms, 12u);
    EXPECT_LE(springs, 2u);
    EXPECT_LE(enemies, 3u);
    EXPECT_LE(broken, 2u);
    EXPECT_LE(shots, 3u);
}

}  // namespace
}  // namespace jump_test
