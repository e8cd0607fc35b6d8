// The maze's rules in the game's own scene: points, gems, the power pellet's multiplier, the
// refilled board, lives and the end of the play.
#include "engine/automation/DebugSwitches.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/Pellet.h"
#include "game/minigames/maze/PowerPellet.h"
#include "tests/game/minigames/maze/MazeFixture.h"

namespace maze_test {
namespace {

class GameRules : public MazeTest {
protected:
    void SetUp() override { OpenMaze(); }
    std::vector<Pellet*> Pellets(bool power) const {
        std::vector<Pellet*> found;
        for (int i = 0; i < game->pellets->childCount(); ++i) {
            Pellet* p = game->pellets->GetChild(i)->GetComponent<Pellet>();
            if ((dynamic_cast<PowerPellet*>(p) != nullptr) == power) found.push_back(p);
        }
        return found;
    }
    // Eats `count` plain pellets that are still on the board, as the player would.
    void EatPellets(int count) {
        for (Pellet* p : Pellets(false)) {
            if (count == 0) return;
            if (!p->gameObject()->activeSelf()) continue;
            p->Eat();
            --count;
        }
    }
    int Gems() const { return zv::Prefs::GetInt(GameManager::kGemsKey); }
};

TEST_F(GameRules, EveryPointScoresAndLandingOnEachFortiethGivesAPendingGem) {
    EatPellets(39);
    EXPECT_EQ(game->score, 39);
    EXPECT_EQ(Gems(), 0);
    EatPellets(1);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(menu->Gems, 1);
    EXPECT_EQ(TextOf("gemsText"), "1");
    EatPellets(40);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(TextOf("scoreText"), "СЧЕТ: 80");
    EXPECT_EQ(zv::Prefs::GetInt(GameManager::kScoreKey), 80);
    EXPECT_EQ(zv::Prefs::GetInt(GameManager::kBestScoreKey), 80);
    EatPellets(35);  // 115: a ghost's 10 jumps over 120
    game->GhostEaten(game->ghosts[0].Get());
    EXPECT_EQ(game->score, 125);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(menu->Gems, 2);
}

// Only a registered player's score is kept; an older half-registered one sees it but keeps
// nothing, so the game-over panel shows 0; anyone else scores nothing.
TEST_F(GameRules, TheScoreFollowsTheRegistrationState) {
    const struct {
        int authorization;
        int shownScore;
        int storedScore;
    } cases[] = {{2, 41, 41}, {1, 41, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authorization);
        zv::Prefs::SetInt(GameManager::kBestScoreKey, 0);
        data->SetAuthorization(c.authorization);
        OpenMaze();
        EatPellets(41);
        EXPECT_EQ(game->score, c.shownScore);
        EXPECT_EQ(TextOf("scoreText"), "СЧЕТ: " + std::to_string(c.shownScore));
        EXPECT_EQ(zv::Prefs::GetInt(GameManager::kScoreKey), c.storedScore);
        EXPECT_EQ(zv::Prefs::GetInt(GameManager::kBestScoreKey), c.storedScore);
        EXPECT_EQ(menu->Gems, c.shownScore >= 40 ? 1 : 0);
    }
}

TEST_F(GameRules, GhostsEatenUnderPowerPelletsAreWorthMoreUntilTheLastPelletRunsOut) {
    const auto power = Pellets(true);
    power[0]->Eat();
    for (const auto& ghost : game->ghosts) EXPECT_TRUE(ghost->frightened->IsOn());
    for (const int worth : {10, 20, 30}) {
        const int before = game->score;
        game->GhostEaten(game->ghosts[0].Get());
        EXPECT_EQ(game->score - before, worth);
    }
    engine().RunSeconds(5.0);
    power[1]->Eat();  // the reset is put off: the multiplier goes on growing
    engine().RunSeconds(4.0);
    int before = game->score;
    game->GhostEaten(game->ghosts[0].Get());
    EXPECT_EQ(game->score - before, 40);
    engine().RunSeconds(4.1);  // 8 s after the second pellet
    before = game->score;
    game->GhostEaten(game->ghosts[0].Get());
    EXPECT_EQ(game->score - before, 10);
}

TEST_F(GameRules, TheLastPelletRefillsTheBoardAndNothingElseStartsAgain) {
    const auto all = static_cast<int>(Pellets(false).size() + Pellets(true).size());
    EatPellets(static_cast<int>(Pellets(false).size()));
    for (Pellet* p : Pellets(true)) p->Eat();
    EXPECT_EQ(game->score, all);
    for (int i = 0; i < game->pellets->childCount(); ++i)
        EXPECT_TRUE(game->pellets->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(game->lives, 3);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(GameRules, ACaughtPlayerLosesALifeAndTheRoundStartsAgainThreeSecondsLater) {
    EatPellets(5);
    engine().RunSeconds(1.0);
    game->ZorbManEaten();
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(TextOf("livesText"), "2");
    game->ZorbManEaten();  // a second ghost in the same moment
    EXPECT_EQ(game->lives, 2);
    engine().RunSeconds(2.9);
    EXPECT_TRUE(player->IsDead());
    ASSERT_TRUE(RunUntil([&] { return !player->IsDead(); }, 0.2));
    EXPECT_NEAR(zv::Vector2::Distance(PlayerAt(), W(settings.layout.start())), 0.0f, 0.2f);
    int eaten = 0;
    for (Pellet* p : Pellets(false)) eaten += p->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_GE(eaten, 5);  // the board keeps what was eaten
}

TEST_F(GameRules, TheLastLifeEndsThePlayAndTheGhostsGo) {
    for (int life = 0; life < 3; ++life) {
        game->ZorbManEaten();
        engine().RunSeconds(3.1);
    }
    EXPECT_EQ(game->lives, 0);
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_FALSE(Shown("_miniGameCanvasScore"));
    EXPECT_FALSE(Shown("swipeDetection"));
    EXPECT_EQ(Sent("Vimuman_lose"), 1);
    for (const auto& ghost : game->ghosts) EXPECT_FALSE(ghost);
    game->ZorbManEaten();  // nothing more
    EXPECT_EQ(game->lives, 0);
    EXPECT_EQ(Sent("Vimuman_lose"), 1);
}

// A forced end while the round waits to start again: the start never comes over the panels.
TEST_F(GameRules, AnEndWhileARoundWaitsCancelsTheRound) {
    game->ZorbManEaten();
    ASSERT_TRUE(zv::DebugSwitches::Get().Set("ForceGameOver"));
    engine().RunSeconds(3.5);
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(Sent("Vimuman_lose"), 1);
}

}  // namespace
}  // namespace maze_test
