// Whole plays through the real input path: a bot on the arrow keys, and a player who does nothing.
#include "tests/game/minigames/maze/MazeBot.h"
#include "tests/game/minigames/maze/MazeFixture.h"

namespace maze_test {
namespace {

class Plays : public MazeTest {
protected:
    // Runs the play for up to `seconds`, pressing what `steer` says each frame, and fails when a
    // ghost stands still too long. Returns whether the play ended.
    bool Play(double seconds, const std::function<std::optional<zv::KeyCode>()>& steer) {
        StallWatch watch;
        for (int frame = 0; frame < static_cast<int>(seconds / engine().Config().frameTime); ++frame) {
            if (Shown("_deathMenuReward")) return true;
            const auto key = steer();
            if (key) zv::Input::Get().FeedKeyDown(*key);
            engine().RunFrames(1);
            if (key) zv::Input::Get().FeedKeyUp(*key);
            best = std::max(best, game->score);
            if (const Ghost* stuck = watch.Check(*game, Now())) {
                ADD_FAILURE() << stuck->name() << " stood still for " << StallWatch::kLongest << " s at "
                              << At(stuck).x << ", " << At(stuck).y << ", heading "
                              << stuck->movement->direction.x << ", " << stuck->movement->direction.y
                              << " at " << Now() << " s";
                return false;
            }
        }
        return Shown("_deathMenuReward");
    }
    int best = 0;
};

TEST_F(Plays, ABotOnTheArrowKeysClearsTheBoardAndEarnsGems) {
    OpenMaze();
    MazeBot bot(settings.layout);
    const int board =
        static_cast<int>(settings.layout.pellets().size() + settings.layout.powerPellets().size());
    Play(240.0, [&] { return bot.Decide(*game, *player); });
    EXPECT_GE(best, board) << "the board was never cleared";
    // A ghost's points may jump over a fortieth; a whole board still lands on several.
    EXPECT_GE(menu->Gems, board / GameManager::kPointsPerGem);
    EXPECT_EQ(zv::Prefs::GetInt(GameManager::kGemsKey), menu->Gems);
}

TEST_F(Plays, APlayerWhoDoesNothingLosesEveryLifeAndTheFrameTakesOver) {
    OpenMaze();
    ASSERT_TRUE(Play(120.0, [] { return std::nullopt; }));
    EXPECT_EQ(game->lives, 0);
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_EQ(Sent("Vimuman_lose"), 1);
    EXPECT_EQ(Sent("Vimuman_gems: " + std::to_string(menu->Gems)), 1);
}

}  // namespace
}  // namespace maze_test
