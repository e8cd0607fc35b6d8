#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

// What a swipe area sees: the movement that began the drag, and the drag's steps.
class SwipeArea : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<Vector2> begins, drags;
    int ends = 0;
    void OnBeginDrag(PointerEventData& e) override { begins.push_back(e.delta); }
    void OnDrag(PointerEventData& e) override { drags.push_back(e.delta); }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

class DragEventsTest : public UiTest {
protected:
    DragEventsTest() {
        Image* area = ui.CreateImage(canvas->transform(), "SwipeArea", Color::Clear());
        UiFactory::Rect(area->gameObject())->Stretch();
        swipe = area->gameObject()->AddComponent<SwipeArea>();
    }
    SwipeArea* swipe;
};

TEST_F(DragEventsTest, ADragBeginsPastTheThresholdWithItsFirstMovement) {
    Press({500, 500});
    Move({504, 503});  // under the threshold: no drag yet
    EXPECT_TRUE(swipe->begins.empty());
    Move({524, 496});
    ASSERT_EQ(swipe->begins.size(), 1u);
    EXPECT_EQ(swipe->begins[0], (Vector2{20, -7}));  // right, mostly
    Move({560, 470});
    Release({560, 470});
    EXPECT_EQ(swipe->drags.size(), 2u);  // the step that began it, and the next
    EXPECT_EQ(swipe->ends, 1);
    // Upwards is positive y, as on the screen's coordinates.
    Press({500, 500});
    Move({502, 530});
    ASSERT_EQ(swipe->begins.size(), 2u);
    EXPECT_GT(swipe->begins[1].y, std::fabs(swipe->begins[1].x));
}

TEST_F(DragEventsTest, ATapIsNoDragAndAHiddenAreaGetsNone) {
    Tap({300, 300});
    EXPECT_TRUE(swipe->begins.empty());
    swipe->gameObject()->SetActive(false);
    Press({500, 500});
    Move({600, 500});
    Release({600, 500});
    EXPECT_TRUE(swipe->begins.empty());
    EXPECT_EQ(swipe->ends, 0);
}

}  // namespace
}  // namespace zv
