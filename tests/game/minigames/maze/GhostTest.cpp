// The ghosts' house, their timed behaviours, fright and their meetings.
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GhostChase.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/GhostHome.h"
#include "game/minigames/maze/GhostScatter.h"
#include "game/minigames/maze/PowerPellet.h"
#include "tests/game/minigames/maze/MazeFixture.h"

#include <cmath>

namespace maze_test {
namespace {

class Ghosts : public MazeTest {
protected:
    // Seconds from now until the ghost starts walking out, and the walk's length; checks the walk's
    // path on the way: straight to the inside point, then straight up through the door.
    std::pair<double, double> TimeTheExit(Ghost& g, double within) {
        const double start = Now();
        if (!RunUntil([&] { return g.home->IsExiting(); }, within)) return {-1, -1};
        const double began = Now();
        const zv::Vector2 inside = W(settings.inside), outside = W(settings.outside);
        bool inHouse = false;
        while (g.home->IsExiting() && Now() - began < 2.0) {
            engine().RunFrames(1);
            const zv::Vector2 p = At(&g);
            inHouse = inHouse || game::maze::SameSpot(p, inside);
            if (inHouse) {
                EXPECT_NEAR(p.x, inside.x, 1e-3f) << "off the line through the door";
            }
        }
        EXPECT_TRUE(inHouse) << "the walk passes the inside point";
        EXPECT_LE(zv::Vector2::Distance(At(&g), outside), 0.2f);
        EXPECT_TRUE(g.movement->enabled());
        EXPECT_FALSE(g.movement->rigidbody->isKinematic());
        return {began - start, Now() - began};
    }
};

TEST_F(Ghosts, TheyLeaveTheHouseOneAfterAnotherThroughTheDoor) {
    OpenMaze();
    Ghost* green = GhostNamed("Green_Ghost");
    ASSERT_NE(green, nullptr);
    EXPECT_FALSE(green->home->IsOn());  // out from the start
    double elapsed = 0.0;
    for (const char* name : {"Purple_Ghost", "Blue_Ghost", "Yellow_Ghost"}) {
        SCOPED_TRACE(name);
        Ghost* ghost = GhostNamed(name);
        ASSERT_NE(ghost, nullptr);
        EXPECT_TRUE(ghost->home->IsOn());
        const auto [wait, walk] = TimeTheExit(*ghost, 10.0);
        elapsed += wait;
        EXPECT_NEAR(elapsed, 3.0 * (name[0] == 'P' ? 1 : name[0] == 'B' ? 2 : 3), 0.06);
        EXPECT_NEAR(walk, 2 * GhostHome::kExitLegSeconds, 0.06);
        elapsed += walk;
    }
}

TEST_F(Ghosts, ScatterAndChaseTakeTurns) {
    OpenMaze();
    Ghost* green = GhostNamed("Green_Ghost");
    EXPECT_TRUE(green->scatter->IsOn());
    EXPECT_EQ(green->scatter->duration, settings.scatterSeconds);
    green->scatter->duration = 1.0f;
    green->chase->duration = 2.0f;
    green->ResetState();
    engine().RunSeconds(1.05);
    EXPECT_FALSE(green->scatter->IsOn());
    EXPECT_TRUE(green->chase->IsOn());
    engine().RunSeconds(2.0);
    EXPECT_TRUE(green->scatter->IsOn());
    EXPECT_FALSE(green->chase->IsOn());
}

// A reset puts the ghost back at once: a walk out or an exit timer left running would move it
// later, over the new round.
TEST_F(Ghosts, AResetStopsAWalkOutAndTheExitTimer) {
    OpenMaze();
    Ghost* purple = GhostNamed("Purple_Ghost");
    const zv::Vector2 start = W(settings.ghosts[1].tile);
    ASSERT_TRUE(RunUntil([&] { return purple->home->IsExiting(); }, 3.5));
    engine().RunSeconds(0.3);
    purple->ResetState();
    EXPECT_FALSE(purple->home->IsExiting());
    EXPECT_TRUE(purple->home->IsOn());
    EXPECT_LE(zv::Vector2::Distance(At(purple), start), 1e-3f);
    engine().RunSeconds(1.0);
    EXPECT_LT(At(purple).y, W(settings.inside).y + 1.0f) << "still in the house";

    // Home for 3 s with an exit timer of 1 s: out at whichever comes first, once, and the timer of
    // an earlier reset does not count.
    purple->_isStartHomeBehavior = true;
    purple->_timeToExitHome = 1.0f;
    purple->ResetState();
    engine().RunSeconds(0.5);
    purple->ResetState();
    const auto [wait, walk] = TimeTheExit(*purple, 3.0);
    EXPECT_NEAR(wait, 1.0, 0.06);
    EXPECT_FALSE(RunUntil([&] { return purple->home->IsExiting(); }, 3.0)) << "a second walk out";
}

TEST_F(Ghosts, APowerPelletSlowsThemAndAnEatenOneWaitsInTheHouseForTheFright) {
    OpenMaze();
    engine().RunSeconds(0.5);
    zv::GameObject::Find("PowerPellet")->GetComponent<PowerPellet>()->Eat();
    for (const auto& g : game->ghosts) {
        EXPECT_TRUE(g->frightened->IsOn());
        EXPECT_EQ(g->movement->speedMultiplier, GhostFrightened::kSpeedMultiplier);
    }
    // The green ghost comes up behind the player, along the corridor he came by.
    Ghost* green = GhostNamed("Green_Ghost");
    const zv::Vector2 d = player->movement->direction;
    green->SetPosition(PlayerAt() - d * 1.5f);
    green->movement->direction = d;
    const int before = game->score;
    ASSERT_TRUE(RunUntil([&] { return green->frightened->eaten; }, 1.0));
    EXPECT_EQ(game->score - before, 10);
    EXPECT_EQ(game->ghostMultiplier, 2);
    EXPECT_LE(zv::Vector2::Distance(At(green), W(settings.inside)), 1e-3f) << "in the house in the same step";
    EXPECT_TRUE(green->home->IsOn());
    EXPECT_FALSE(player->IsDead());
    const double eaten = Now();
    ASSERT_TRUE(RunUntil([&] { return !green->home->IsOn(); }, settings.frightenedSeconds + 0.1));
    EXPECT_NEAR(Now() - eaten, settings.frightenedSeconds, 0.05);
    EXPECT_TRUE(green->home->IsExiting());
    for (const auto& g : game->ghosts) EXPECT_EQ(g->movement->speedMultiplier, 1.0f);
}

TEST_F(Ghosts, TwoMeetingHeadOnBothTurnBack) {
    OpenBoard(kBareRing, {5, 3}, {5, 1},
              GhostAt("Blue_Ghost", {2, 1}, "right", "start") + ", " +
                  GhostAt("Purple_Ghost", {8, 1}, "left", "start"));
    Ghost* blue = GhostNamed("Blue_Ghost");
    Ghost* purple = GhostNamed("Purple_Ghost");
    ASSERT_TRUE(RunUntil([&] { return blue->movement->direction == game::maze::kLeft; }, 1.0));
    EXPECT_EQ(purple->movement->direction, game::maze::kRight);
    // Sent at each other again while still touching (as a junction's choice may), they turn away
    // once more instead of standing and pushing.
    blue->movement->direction = game::maze::kRight;
    purple->movement->direction = game::maze::kLeft;
    engine().RunSeconds(0.3);
    EXPECT_EQ(blue->movement->direction, game::maze::kLeft);
    EXPECT_LT(At(blue).x, At(purple).x - 1.0f);  // apart again
}

// Facing a wall away from any junction, nothing would ever turn a ghost: it takes a free way.
TEST_F(Ghosts, AGhostWedgedAgainstAWallTakesAFreeWay) {
    OpenBoard(kBareRing, {5, 3}, {5, 1}, GhostAt("Blue_Ghost", {3, 1}, "up", "start"));
    player->movement->speed = 0.0f;
    Ghost* blue = GhostNamed("Blue_Ghost");
    engine().RunSeconds(0.2);
    EXPECT_TRUE(blue->movement->direction == game::maze::kLeft ||
                blue->movement->direction == game::maze::kRight);
    EXPECT_GT(std::fabs(At(blue).x - W({3, 1}).x), 0.5f);
}

}  // namespace
}  // namespace maze_test
