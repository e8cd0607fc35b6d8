#include "tests/game/minigames/jump/JumpFixture.h"

#include <algorithm>
#include <string>

namespace jump_test {
namespace {

class ScoreTest : public JumpTest {
protected:
    // The lowest of the pool's objects in play (their centres).
    template <typename T>
    static float Lowest(const Assets::Scripts::Common::ObjectPooler<T>& pool) {
        float lowest = 1e9f;
        for (const auto& item : pool.PoolList())
            if (item->gameObject()->activeSelf()) lowest = std::min(lowest, item->transform()->position().y);
        return lowest;
    }
    // The view climbs `units` (as it would follow the character), with the character out of the
    // way, so the death zone passes over what lies below.
    void Climb(float units) {
        jumper().gameObject()->SetActive(false);
        zv::Transform* view = camera().transform();
        for (float climbed = 0.0f; climbed < units; climbed += 0.25f) {
            view->SetPosition(view->position() + zv::Vector3{0.0f, 0.25f, 0.0f});
            engine().RunFrames(1);
        }
        engine().RunFrames(5);
    }
};

TEST_F(ScoreTest, EveryPlatformTheZonePassesIsAPointAndComesBackOnTop) {
    zv::Prefs::SetInt(CameraFollow::kBestScoreKey, 12);
    const int placed = spawner().PlatformCount();
    // The first platform (at -2.5) is taken once the zone's lower edge (16.5 below the view's
    // centre) has passed its top, then one every 4.5 units.
    Climb(14.3f + 19 * 4.5f + 1.0f);
    EXPECT_EQ(Score(), 20);
    EXPECT_EQ(spawner().PlatformCount(), placed + 20);
    EXPECT_EQ(Active(spawner().Platforms()), 11);
    EXPECT_EQ(spawner().Platforms().PoolList().size(), 12u);  // the next is placed before the last goes
    // Points 5 and 15 pay a coin, 10 and 20 a gem; none pays both.
    EXPECT_EQ(menu().Gems, 2);
    EXPECT_EQ(menu().Coins, 2);
    EXPECT_EQ(zv::Prefs::GetInt(CameraFollow::kGemsKey), 2);
    EXPECT_EQ(zv::Prefs::GetInt(CameraFollow::kCoinsKey), 2);
    EXPECT_EQ(zv::Prefs::GetInt(CameraFollow::kBestScoreKey), 20);
    EXPECT_EQ(TextOf("scoreTextMenu"), "СЧЕТ: 20");
    EXPECT_EQ(TextOf("bestScoreTextMenu"), "Рекорд: 20");
    EXPECT_EQ(TextOf("gemsTextMenu"), "2");
    EXPECT_EQ(TextOf("coinsTextMenu"), "2");
    // What the zone passed is out of play: the enemies and breaking platforms below it too.
    const float zoneBottom = camera().transform()->position().y - 16.5f;
    EXPECT_GT(Lowest(spawner().Enemies()), zoneBottom);
    EXPECT_GT(Lowest(spawner().BrokenPlatforms()), zoneBottom);
}

TEST_F(ScoreTest, ABestScoreAboveThePlayStaysAndThePlayStartsFromNothing) {
    zv::Prefs::SetInt(CameraFollow::kBestScoreKey, 40);
    zv::Prefs::SetInt(CameraFollow::kGemsKey, 7);
    engine().Scenes().LoadNow("ZorbJump");
    engine().RunFrames(1);
    EXPECT_EQ(TextOf("bestScoreTextMenu"), "Рекорд: 40");
    EXPECT_EQ(TextOf("gemsTextMenu"), "0");
    Climb(14.3f + 4 * 4.5f + 1.0f);
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(zv::Prefs::GetInt(CameraFollow::kBestScoreKey), 40);
    EXPECT_EQ(TextOf("bestScoreTextMenu"), "Рекорд: 40");
}

// Platforms still drop out while the main scene loads; the press and the drop are in one frame
// here, before the load can take the scene away.
TEST_F(ScoreTest, OnceThePlayerLeavesForTheMenuNoPlatformScores) {
    ASSERT_TRUE(Tap("PauseButtonOn"));
    menu().MainMenuButton(false);
    ASSERT_TRUE(menu().IsLoadMainMenu());
    follow().StatsRenewal();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(TextOf("scoreTextMenu"), "СЧЕТ: 0");
}

}  // namespace
}  // namespace jump_test
