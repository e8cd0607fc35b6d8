/*
 * Drives scroll views with simulated fingers and a mouse wheel and reads back where the content
 * went. The fixture's list is vertical, and its offset grows from 0 at the top to 700 at the
 * bottom, while the normalised position runs the other way, from 1 to 0. A drag needs one step to
 * be recognised, so the content trails the finger by that step. Tests that need exact distances
 * turn inertia off first; the flick test leaves it on. The last test repeats the idea on a
 * horizontal strip, where the offset goes negative.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

// A 400 × 300 list of ten 100-pixel rows, centred on the screen: 700 pixels hidden.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() : scroll(ui.CreateScrollView(canvas->transform(), "List", true, 0)) {
        UiFactory::Place(scroll->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 300});
        for (int i = 0; i < 10; ++i) {
            Button* row = MakeButton("Row" + std::to_string(i), {0, 0}, {0, 100}, scroll->content());
            UiFactory::Rect(row->gameObject())->SetSizeDelta({0, 100});
        }
        // A frame has to pass so that the layout places the rows and the content gets its full
        // height; the tests rely on the 1000 - 300 = 700 pixels of scroll range.
        Frame();
    }
    // How far the list is scrolled down: the content moves up, towards positive y, as later rows
    // come into view.
    float Offset() const { return scroll->content()->anchoredPosition().y; }
    // Moves the finger in equal steps, one frame each, so fewer steps over the same distance make
    // a faster drag. Each point is computed from the start, and the last one equals the release
    // point, so lifting the finger adds no movement.
    void Drag(Vector2 from, Vector2 by, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(from + by);
    }
    ScrollRect* scroll;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndDoesNotClickTheRowUnderTheFinger) {
    // Without this the content would glide on after the release, and the offset would no longer
    // equal the distance dragged.
    scroll->SetInertia(false);
    Drag({540, 900}, {0, 200});
    EXPECT_NEAR(Offset(), 200 - 20, 1.0f);  // the first 20-pixel step only starts the drag
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 180.0f / 700.0f, 1e-3f);
    Tap({540, 1050});  // 60 below the view's top edge (1110) is 240 into the content: row 2
    EXPECT_EQ(clicked, (std::vector<std::string>{"Row2"}));
}

// Pulls the list down from its top, where there is nothing more to show, under both movement
// types.
TEST_F(ScrollRectTest, ContentStaysInsideWhenClampedAndSpringsBackWhenElastic) {
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({540, 900}, {0, -300});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // The steps are spelled out here because the offset must be read while the finger is still
    // down; Drag would release it first.
    Press({540, 900});
    for (int i = 1; i <= 10; ++i) Move({540, 900 - 30.0f * static_cast<float>(i)});
    EXPECT_LT(Offset(), 0.0f);     // pulled past the top
    EXPECT_GT(Offset(), -290.0f);  // but less than the finger moved
    Release({540, 600});
    // Two seconds at 1/60 s a frame for the spring to bring the content back to the top.
    Frame(120);
    EXPECT_NEAR(Offset(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, WheelAndNormalizedPositionsScrollWithinTheEnds) {
    // The wheel event carries no position of its own, so the mouse is first moved over the middle
    // of the list.
    Input::Get().FeedPointer(Input::kMouseId, PointerPhase::Move, {540, 960});
    Input::Get().FeedScroll({0, -2});  // two notches down
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 2 * scroll->scrollSensitivity());
    // Zero is the bottom of a vertical list. The offset follows at once, without a frame in
    // between.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 700);
    Input::Get().FeedScroll({0, -5});  // already at the bottom
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, AFlickKeepsScrollingAndSlowsDown) {
    // Four steps of 25 pixels, one a frame, leave the content moving at speed when the finger
    // lifts.
    Drag({540, 850}, {0, 100}, 4);
    const float released = Offset();
    Frame();
    const float next = Offset();
    Frame(30);
    EXPECT_GT(next, released);
    EXPECT_GT(Offset() - next, 0.0f);
    // Ten seconds are enough for the velocity to reach exactly zero, not just a small value, and
    // the content must not have run past its end.
    Frame(600);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_LE(Offset(), 700.0f + 0.5f);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Ten items of 100 pixels in a view 300 wide hide 700 pixels, as in the vertical list, but here a
// normalised position of 0 is the start and 1 the end.
TEST_F(UiTest, AHorizontalListScrollsSidewaysWithinItsEnds) {
    ScrollRect* scroll = ui.CreateScrollView(canvas->transform(), "Strip", false, 0);
    UiFactory::Place(scroll->gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 100});
    scroll->SetInertia(false);
    for (int i = 0; i < 10; ++i) {
        Button* item = MakeButton("Item" + std::to_string(i), {0, 0}, {100, 0}, scroll->content());
        UiFactory::Rect(item->gameObject())->SetSizeDelta({100, 0});
    }
    Frame();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    Press({600, 960});
    // Ten steps of 25 to the left. The first only starts the drag, so the content moves 225 of the
    // 250 pixels.
    for (int i = 1; i <= 10; ++i) Move({600 - 25.0f * static_cast<float>(i), 960});
    Release({350, 960});
    EXPECT_NEAR(scroll->content()->anchoredPosition().x, -225.0f, 1.0f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 225.0f / 700.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0.0f);  // no vertical movement
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -700.0f);
    // The view spans 390 to 690, so x = 640 is 250 into it. With 700 scrolled away that is 950
    // into the content, inside the item from 900 to 1000.
    Tap({540 + 100, 960});  // the view's right third shows the last item
    EXPECT_EQ(clicked, (std::vector<std::string>{"Item9"}));
}

}  // namespace
}  // namespace zv
