// How the ghosts choose their way: pursuit, wandering, the marker ahead of the player, the
// yellow ghost's replay of the player's trail, and sight.
#include "engine/physics/Collider2D.h"
#include "game/minigames/maze/ChaseTargetGhost.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Node.h"
#include "game/minigames/maze/PlayerSelectingNodesRay.h"
#include "game/minigames/maze/RaycastEyes.h"
#include "game/minigames/maze/SightRay.h"
#include "tests/game/minigames/maze/MazeFixture.h"

namespace maze_test {
namespace {

using Assets::Scripts::ZorbMan::ChaseTargetGhost;
using Assets::Scripts::ZorbMan::PlayerSelectingNodesRay;
using Assets::Scripts::ZorbMan::RaycastEyes;

// A ring with two junctions on its middle row.
const std::vector<std::string> kRing = {
    "#########", "#.......#", "#.##-##.#", "#.##H##.#", "#.......#", "#.#####.#", "#P......#", "#########",
};

class Pursuit : public MazeTest {
protected:
    // A point of the test's own for a ghost to pursue.
    zv::Transform* TargetAt(zv::Vector2 at) {
        zv::Transform* t = zv::GameObject::Create("Target")->transform();
        t->SetPosition(at);
        return t;
    }
    static ChaseTargetGhost& Chaser(Ghost* g) { return *g->GetComponent<ChaseTargetGhost>(); }
};

// Up and down bring it equally near a target straight ahead: the earlier of the two, up, wins.
TEST_F(Pursuit, AtAJunctionTheExitNearestTheTargetWinsAndATieGoesToTheEarlierOne) {
    OpenBoard(kRing, {4, 3}, {4, 1}, GhostAt("Blue_Ghost", {3, 4}, "right", "start"));
    player->movement->speed = 0.0f;
    Ghost* blue = GhostNamed("Blue_Ghost");
    Chaser(blue)._target = TargetAt(W({7, 4}) + zv::Vector2{5.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return blue->movement->direction != kRight; }, 1.0));
    EXPECT_EQ(blue->movement->direction, kUp);
    EXPECT_NEAR(At(blue).x, W({7, 4}).x, 0.15f);
}

// The reach test runs on every area it enters: here a pellet's, in the middle of a corridor.
TEST_F(Pursuit, AGhostWithinReachOfItsTargetStopsThereAndIsTakenUpAgainWhenTheMarkerMoves) {
    OpenBoard(kRing, {4, 3}, {4, 1},
              GhostAt("Blue_Ghost", {2, 4}, "right", "_rayPointer", R"(, "forced": true)"));
    Ghost* blue = GhostNamed("Blue_Ghost");
    player->movement->speed = 0.0f;
    Chaser(blue)._target = TargetAt(W({5, 4}));
    ASSERT_TRUE(RunUntil([&] { return blue->movement->IsTargetReached; }, 1.0));
    engine().RunSeconds(0.5);
    EXPECT_EQ(blue->movement->direction, game::maze::kNone);
    // Just inside the area of the pellet on (5, 4), which a physics step reports a step late.
    EXPECT_GT(At(blue).x, W({5, 4}).x - 0.6f);
    EXPECT_LT(At(blue).x, W({5, 4}).x - 0.2f);
    // The target moves off, and so does the marker: the ghost sets off towards it along its
    // corridor, though it stands away from any junction, and reaches it round the corner.
    Chaser(blue)._target->SetPosition(W({7, 6}));
    game->OnTriggerTargetChanged.Raise();
    engine().RunFrames(2);
    EXPECT_FALSE(blue->movement->IsTargetReached);
    EXPECT_EQ(blue->movement->direction, kRight);
    ASSERT_TRUE(RunUntil([&] { return blue->movement->IsTargetReached; }, 1.0));
    EXPECT_LE(zv::Vector2::Distance(At(blue), W({7, 6})), 1.0f);
}

// Wandering, a ghost takes any exit but the way back, which it takes only at a dead end.
TEST_F(Pursuit, AWanderingGhostTurnsBackOnlyAtADeadEnd) {
    OpenBoard(kLadder, {5, 3}, {5, 1}, GhostAt("Green_Ghost", {3, 1}, "right", "_rayPointer"));
    player->movement->speed = 0.0f;
    Ghost* green = GhostNamed("Green_Ghost");
    const zv::Vector2 deadEnds[] = {W({9, 3}), W({9, 5})};
    int turnsBack = 0;
    zv::Vector2 last = green->movement->direction;
    zv::Vector2 lastAt = At(green);
    while (Now() < 14.0) {  // its first 15 s are spent wandering
        engine().RunFrames(1);
        ASSERT_FALSE(green->movement->IsAggressiveState);
        const zv::Vector2 d = green->movement->direction;
        const bool moved = zv::Vector2::Distance(At(green), lastAt) < 1.0f;  // not put back by a new round
        if (moved && !game::maze::IsNone(d) && d == -last) {
            ++turnsBack;
            const float nearest = std::min(zv::Vector2::Distance(At(green), deadEnds[0]),
                                           zv::Vector2::Distance(At(green), deadEnds[1]));
            EXPECT_LT(nearest, 0.8f) << "turned back at " << At(green).x << ", " << At(green).y;
        }
        last = d;
        lastAt = At(green);
    }
    EXPECT_GT(turnsBack, 0) << "it never reached a dead end";
    engine().RunSeconds(15.05 - Now());  // and then it pursues, for the next 15 s
    EXPECT_TRUE(green->movement->IsAggressiveState);
}

// The marker is the last tile before the wall the player runs at, and says so only when it moves.
TEST_F(Pursuit, TheMarkerAheadOfThePlayerMovesOnlyWhenTheWallAheadChanges) {
    OpenBoard(kRing, {4, 3}, {4, 1});
    int moves = 0;
    game->OnTriggerTargetChanged.Add([&moves] { ++moves; });
    zv::Transform* marker = player->GetComponent<PlayerSelectingNodesRay>()->_rayPointer.Get();
    engine().RunSeconds(0.5);  // running at the wall beyond (7, 6), placed there at the first step
    EXPECT_TRUE(game::maze::SameSpot(marker->position().xy(), W({7, 6})));
    EXPECT_EQ(moves, 0);
    player->SetNextDirection(kUp);
    engine().RunSeconds(0.5);  // round the corner, where the walls set him on the corridor's middle
    EXPECT_LE(zv::Vector2::Distance(marker->position().xy(), W({7, 1})), 0.11f);
    EXPECT_GE(moves, 1);
    const int settled = moves;
    engine().RunSeconds(0.3);
    EXPECT_EQ(moves, settled);
}

// Whatever a ray is asked to see, it passes trigger areas (nodes, pellets) and the body it is
// cast from.
TEST_F(Pursuit, ASightRayPassesAreasAndItsOwnBody) {
    OpenBoard(kRing, {4, 3}, {4, 1});
    player->movement->speed = 0.0f;
    const auto hit = game::maze::SightRay(*player, PlayerAt(), kRight, 28.0f, zv::LayerMask::Everything());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject()->name(), "Wall");
    EXPECT_NEAR(hit->point.x, W({7, 6}).x + 0.5f, 1e-3f);
    EXPECT_FALSE(
        game::maze::SightRay(*player, PlayerAt(), game::maze::kNone, 28.0f, zv::LayerMask::Everything()));
}

// Once at the player's start, the yellow ghost goes the player's way node by node and so comes up
// behind him.
TEST_F(Pursuit, TheYellowGhostFollowsThePlayersTrailFromHisStartAndCatchesHim) {
    OpenBoard(kLadder, {5, 3}, {5, 1}, GhostAt("Yellow_Ghost", {1, 3}, "down", "start"));
    Ghost* yellow = GhostNamed("Yellow_Ghost");
    ASSERT_TRUE(RunUntil([&] { return PlayerAt().x > W({3, 5}).x + 0.75f; }, 1.0));
    player->SetNextDirection(kUp);  // taken at (7, 5); the player stops at (7, 1)
    ASSERT_TRUE(RunUntil([&] { return yellow->movement->IsTargetReached; }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return player->IsDead(); }, 5.0));
    EXPECT_EQ(yellow->movement->_playerMovementDirectionCounter, 3) << "(1, 5), (3, 5) and (7, 5) replayed";
    EXPECT_LT(zv::Vector2::Distance(At(yellow), W({7, 1})), 1.5f);
}

// Seeing the player down its corridor makes the ghost pursue for 10 s; seeing him all along does
// not make it longer, and it sees nothing before it has left a blind area.
TEST_F(Pursuit, ASightingStartsOneRunOfPursuitAndABlindAreaHidesThePlayer) {
    OpenBoard({"###########", "#.......P.#", "#.###-###.#", "#.###H###.#", "#.#######.#", "#.........#",
               "###########"},
              {5, 3}, {5, 1}, GhostAt("Purple_Ghost", {2, 1}, "right", "zorbMan", R"(, "sight": true)"),
              "[[1, 1], [3, 1]]");
    player->movement->speed = 0.0f;
    Ghost* purple = GhostNamed("Purple_Ghost");
    auto* eyes = purple->GetComponent<RaycastEyes>();
    ASSERT_TRUE(RunUntil([&] { return eyes->_isAbleToRay; }, 1.0));
    EXPECT_FALSE(purple->movement->IsAggressiveState) << "seen from the blind area";
    purple->movement->speed = 0.0f;  // it stands and looks at the player down the corridor
    ASSERT_TRUE(RunUntil([&] { return purple->movement->IsAggressiveState; }, 0.1));
    const double seen = Now();
    ASSERT_TRUE(RunUntil([&] { return !purple->movement->IsAggressiveState; }, 11.0));
    EXPECT_NEAR(Now() - seen, RaycastEyes::_aggressiveDuration, 0.05);
    EXPECT_TRUE(RunUntil([&] { return purple->movement->IsAggressiveState; }, 0.1)) << "a new run";
}

}  // namespace
}  // namespace maze_test
