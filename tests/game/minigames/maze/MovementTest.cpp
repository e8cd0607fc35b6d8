// The player's movement on small boards: wishes turned at nodes, walls, tunnels, and two ghosts at
// once.
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Node.h"
#include "tests/game/minigames/maze/MazeFixture.h"

#include <cmath>

namespace maze_test {
namespace {

class PlayerMovement : public MazeTest {
protected:
    void OpenLadder() { OpenBoard(kLadder, {5, 3}, {5, 1}); }
    void Wish(zv::Vector2 d) { player->SetNextDirection(d); }
    // Stopped for a while, where it is.
    bool Rests() {
        const zv::Vector2 before = PlayerAt();
        engine().RunSeconds(0.3);
        return zv::Vector2::Distance(before, PlayerAt()) < 1e-3f;
    }
};

TEST_F(PlayerMovement, AWishTurnsAtTheFirstNodeWithThatExitAndAWallStopsThePlayerOnANode) {
    OpenLadder();
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().x > W({3, 5}).x + 0.75f; }, 1.0));
    Wish(kUp);  // too late for (3, 5): taken at (7, 5)
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().y > W({7, 5}).y + 0.3f; }, 1.0));
    EXPECT_NEAR(PlayerAt().x, W({7, 5}).x, 0.15f);
    // (7, 1) has no way up: the player runs into the wall and stands on the node, close enough to
    // turn there.
    ASSERT_TRUE(RunUntil([&] { return Rests(); }, 2.0));
    EXPECT_LE(zv::Vector2::Distance(PlayerAt(), W({7, 1})), 0.125f);
    Wish(kLeft);
    engine().RunSeconds(0.25);
    EXPECT_LT(PlayerAt().x, W({7, 1}).x - 1.0f);
    EXPECT_NEAR(PlayerAt().y, W({7, 1}).y, 0.06f);
}

TEST_F(PlayerMovement, AWishNoNodeOffersRunsThePlayerIntoTheDeadEndWhereHeTurnsBack) {
    OpenLadder();
    Wish(kDown);  // no node of the bottom row goes down
    ASSERT_TRUE(RunUntil([&] { return Rests(); }, 3.0));
    EXPECT_LE(zv::Vector2::Distance(PlayerAt(), W({9, 5})), 0.125f);
    Wish(kLeft);
    engine().RunSeconds(0.3);
    EXPECT_LT(PlayerAt().x, W({9, 5}).x - 1.5f);
    EXPECT_EQ(player->movement->direction, kLeft);
}

// The trail keeps the nodes the player left and the way he left them; turning back at once and
// coming to the node he left last undoes that step.
TEST_F(PlayerMovement, TheTrailHoldsTheNodesLeftAndTheWayTheyWereLeft) {
    OpenLadder();
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().x > W({3, 5}).x + 0.75f; }, 1.0));
    Wish(kLeft);  // the way back, taken at once between two nodes
    engine().RunFrames(2);
    EXPECT_EQ(player->movement->direction, kLeft);
    ASSERT_TRUE(RunUntil([&] { return Rests(); }, 2.0));  // back at (1, 5), which has no way left
    EXPECT_LE(zv::Vector2::Distance(PlayerAt(), W({1, 5})), 0.125f);
    using Entry = Movement::TrailEntry;
    const auto& trail = player->movement->PlayerMovementList;
    ASSERT_TRUE(trail.has_value());
    EXPECT_EQ(*trail, (std::vector<Entry>{{W({1, 5}), kRight}, {W({3, 5}), kLeft}}));
    Wish(kUp);
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().y > W({1, 4}).y; }, 1.0));
    EXPECT_EQ(*trail, (std::vector<Entry>{{W({1, 5}), kRight}, {W({3, 5}), kLeft}, {W({1, 5}), kUp}}));
}

// A tunnel end sends the player out just beyond the other end's area, so he runs on and is never
// sent back; the same the other way.
TEST_F(PlayerMovement, ATunnelIsCrossedBothWaysWithoutBeingSentBack) {
    OpenBoard({"#########", "#.......#", "#.##-##.#", "=.#HHH#.=", "#.#####.#", "#o..P..o#", "#########"},
              {4, 3}, {4, 1});
    Wish(kUp);
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().y > W({7, 5}).y + 0.3f; }, 1.0));
    Wish(kRight);
    const auto crossOnce = [&](zv::Vector2 heading) {
        int jumps = 0;
        zv::Vector2 last = PlayerAt();
        for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: across, then on to the wall beyond
            engine().RunFrames(1);
            const zv::Vector2 now = PlayerAt();
            if (std::fabs(now.x - last.x) > 2.0f) {
                ++jumps;
            } else {
                // (a wall it runs against may push it back a hair)
                EXPECT_GE(zv::Vector2::Dot(now - last, heading), -0.01f) << "sent back at frame " << frame;
            }
            last = now;
        }
        return jumps;
    };
    EXPECT_EQ(crossOnce(kRight), 1);
    EXPECT_NEAR(PlayerAt().x, W({1, 3}).x, 0.125f);  // through the left end, against the wall of (1, 3)
    Wish(kLeft);
    EXPECT_EQ(crossOnce(kLeft), 1);
    EXPECT_NEAR(PlayerAt().x, W({7, 3}).x, 0.125f);
}

// Two ghosts reaching the player in the same physics step take one life.
TEST_F(PlayerMovement, TwoGhostsTouchingThePlayerInOneStepTakeOneLife) {
    const std::string ghost =
        R"({{"kind": "Blue_Ghost", "tile": [{}, 5], "initialDirection": "{}", "target": "start"}})";
    OpenBoard(
        {"###########", "#         #", "# ###-### #", "# ###H### #", "# ####### #", "#    P    #",
         "###########"},
        {5, 3}, {5, 1},
        fmt::format(fmt::runtime(ghost), 2, "right") + ", " + fmt::format(fmt::runtime(ghost), 8, "left"));
    player->movement->speed = 0.0f;  // standing in the middle, the ghosts coming from both sides
    player->movement->rigidbody->SetPosition(W({5, 5}));
    ASSERT_EQ(game->lives, 3);
    ASSERT_TRUE(RunUntil([&] { return player->IsDead(); }, 1.0));
    engine().RunFrames(2);
    EXPECT_EQ(game->lives, 2);
    // The round starts again 3 s later with everybody back in place.
    engine().RunSeconds(3.0);
    EXPECT_FALSE(player->IsDead());
    EXPECT_NEAR(zv::Vector2::Distance(At(GhostNamed("Blue_Ghost")), W({2, 5})), 0.0f, 0.3f);
}

}  // namespace
}  // namespace maze_test
