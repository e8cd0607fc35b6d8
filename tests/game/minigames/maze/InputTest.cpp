// The ways to steer: keys, the arrow pad, and swipes over the board.
#include "engine/ui/PointerEventData.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/SwipeDetected.h"
#include "tests/game/minigames/maze/MazeFixture.h"

namespace maze_test {
namespace {

class Steering : public MazeTest {
protected:
    void SetUp() override { OpenMaze(); }
    // A finger put on the board's middle and moved by these steps, one a frame, then lifted.
    void Swipe(std::initializer_list<zv::Vector2> steps) {
        zv::Vector2 at{540.0f, 960.0f};
        zv::Input& input = zv::Input::Get();
        input.FeedPointer(0, zv::PointerPhase::Down, at);
        engine().RunFrames(1);
        for (zv::Vector2 step : steps) {
            at += step;
            input.FeedPointer(0, zv::PointerPhase::Move, at);
            engine().RunFrames(1);
        }
        input.FeedPointer(0, zv::PointerPhase::Up, at);
        engine().RunFrames(1);
    }
};

TEST_F(Steering, ArrowsAndWasdAndTheArrowPadEachSendTheirWay) {
    const struct {
        zv::KeyCode key;
        const char* button;
        zv::Vector2 way;
    } cases[] = {{zv::KeyCode::UpArrow, "MoveZorbMan(Up)", kUp},
                 {zv::KeyCode::S, "MoveZorbMan(Down)", kDown},
                 {zv::KeyCode::A, "MoveZorbMan(Left)", kLeft},
                 {zv::KeyCode::RightArrow, "MoveZorbMan(Right)", kRight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        player->NextDirection = -c.way;
        Key(c.key);
        EXPECT_EQ(player->NextDirection, c.way);
        player->NextDirection = -c.way;
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(player->NextDirection, c.way);
    }
}

// The larger axis of the first movement wins (a tie is vertical); the rest of the drag is ignored.
TEST_F(Steering, ASwipeTakesTheWayOfItsFirstMovement) {
    Swipe({{14.0f, 3.0f}, {0.0f, -200.0f}});
    EXPECT_EQ(player->NextDirection, kRight);
    Swipe({{-9.0f, 9.0f}});
    EXPECT_EQ(player->NextDirection, kUp);
    Swipe({{2.0f, -30.0f}, {300.0f, 0.0f}});
    EXPECT_EQ(player->NextDirection, kDown);
}

// A drag may begin without having moved yet (a phone reports the begin on its own): its way then
// comes from its first movement.
TEST_F(Steering, ADragThatBeginsStandingStillTakesItsFirstMovement) {
    auto* area = zv::GameObject::Find("swipeDetection")->GetComponent<SwipeDetected>();
    player->NextDirection = kRight;
    zv::PointerEventData e;
    area->OnBeginDrag(e);
    EXPECT_EQ(player->NextDirection, kRight);
    e.delta = {0.0f, 0.0f};
    area->OnDrag(e);
    e.delta = {-25.0f, 4.0f};
    area->OnDrag(e);
    EXPECT_EQ(player->NextDirection, kLeft);
    e.delta = {0.0f, 40.0f};
    area->OnDrag(e);
    EXPECT_EQ(player->NextDirection, kLeft);
}

}  // namespace
}  // namespace maze_test
