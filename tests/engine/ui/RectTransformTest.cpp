/*
 * Checks where a child rectangle ends up in world space when its size, offsets, position or parent
 * change. Each test builds a parent and a child under the fixture's canvas, changes one thing and
 * compares the result with numbers worked out by hand. The canvas centre is (540, 960), so
 * anchored values can be turned into world ones on paper. The parameterised test resizes through
 * the two corner offsets and expects the pivot to stay put; the other two cover stretched children
 * and moves made through the transform instead of the anchored position.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

// Resizing about the pivot through the corner offsets, as the custom brawler store does it.
void SetSizeImage(RectTransform& rect, Vector2 size) {
    // Size and pivot are read before either offset is written: moving the lower corner already
    // changes the size, so a difference taken afterwards would come out too small.
    const Vector2 current = rect.size(), p = rect.pivot();
    const Vector2 d = size - current;
    // The size difference is shared out by the pivot: the lower corner takes the part p and the
    // upper corner the part 1 - p, which together add up to d. With the pivot at the right edge
    // (p.x = 1), growing from 360 to 500 moves the lower corner 140 to the left and leaves the
    // upper one alone.
    rect.SetOffsetMin({rect.offsetMin().x - d.x * p.x, rect.offsetMin().y - d.y * p.y});
    rect.SetOffsetMax({rect.offsetMax().x + d.x * (1 - p.x), rect.offsetMax().y + d.y * (1 - p.y)});
}

// One resize. sizeDelta is measured against the anchor rectangle, so it is the plain size when
// both anchors coincide, and a difference from the parent's size when they are apart.
struct ResizeCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, newSize;
    Rect expected;  // world rectangle after the resize; the parent is 400 × 300 at (340, 810)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ResizeCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeTest : public UiTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, ResizingThroughTheOffsetsKeepsThePivotPointInPlace) {
    const ResizeCase& c = GetParam();
    GameObject* parent = GameObject::Create<RectTransform>("Parent", canvas->transform());
    // The anchor {0, 0} puts the parent's lower left corner at (340, 810); half of 400 × 300
    // further on lies the centre, (540, 960).
    UiFactory::Place(parent, {0, 0}, {340, 810}, {400, 300});
    auto* rt = UiFactory::Rect(GameObject::Create<RectTransform>("Child", parent->transform()));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition({10, -5});
    // position() is the pivot in world space, so comparing it before and after the resize is the
    // check that the pivot has not moved.
    const Vector3 pivotBefore = rt->position();
    SetSizeImage(*rt, c.newSize);
    EXPECT_EQ(rt->size(), c.newSize);
    EXPECT_EQ(rt->position(), pivotBefore);
    const Rect r = rt->WorldRect();
    EXPECT_NEAR(r.xMin(), c.expected.xMin(), 1e-3);
    EXPECT_NEAR(r.yMin(), c.expected.yMin(), 1e-3);
    EXPECT_NEAR(r.xMax(), c.expected.xMax(), 1e-3);
    EXPECT_NEAR(r.yMax(), c.expected.yMax(), 1e-3);
}

// Parent centre (540, 960); the child's pivot sits 10 right and 5 below its anchor point.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeTest,
    ::testing::Values(
        // Width 100 → 250 with a centred pivot: 75 more on each side.
        ResizeCase{"CentredPivotGrowsBothWays",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 40},
                   {250, 40},
                   Rect::MinMax(550 - 125, 955 - 20, 550 + 125, 955 + 20)},
        ResizeCase{"CornerPivotGrowsAwayFromIt",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {250, 80},
                   Rect::MinMax(550, 955, 800, 1035)},
        // Stretched to the parent (400 × 300) less 40 × 20, pivot on its right edge: at (750, 955).
        ResizeCase{"StretchedGrowsAwayFromARightPivot",
                   {0, 0},
                   {1, 1},
                   {1, 0.5f},
                   {-40, -20},
                   {500, 280},
                   Rect::MinMax(750 - 500, 955 - 140, 750, 955 + 140)}),
    [](const ::testing::TestParamInfo<ResizeCase>& c) { return c.param.name; });

// Stretch takes left, bottom, right and top margins. The right and top ones come back negated in
// offsetMax, since offsets are measured from the anchors towards positive x and y.
TEST_F(UiTest, StretchedChildrenFollowTheirParentsSize) {
    GameObject* parent = GameObject::Create<RectTransform>("Parent", canvas->transform());
    auto* p = UiFactory::Place(parent, {0.5f, 0.5f}, {0, 0}, {400, 300});
    auto* child = UiFactory::Rect(GameObject::Create<RectTransform>("Child", parent->transform()));
    child->Stretch(10, 20, 30, 40);
    EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
    // The parent grows about its centre (540, 960), so it now spans 240 to 840 across and 710 to
    // 1210 up. The child is not touched; its margins alone must give the new rectangle.
    p->SetSizeDelta({600, 500});
    EXPECT_EQ(child->WorldRect(), Rect::MinMax(240 + 10, 710 + 20, 840 - 30, 1210 - 40));
    // Replaces the vertical stretch by a fixed height: the top lies 50 under the parent's top
    // edge, at 1160, and the bottom 100 below that, at 1060.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 50, 100);
    EXPECT_FLOAT_EQ(child->WorldRect().yMax(), 1210 - 50);
    EXPECT_FLOAT_EQ(child->WorldRect().height, 100);
}

TEST_F(UiTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    GameObject* parent = GameObject::Create<RectTransform>("Parent", canvas->transform());
    UiFactory::Place(parent, {0, 0}, {100, 100}, {400, 300});
    auto* rt = UiFactory::Rect(GameObject::Create<RectTransform>("Item", parent->transform()));
    rt->SetAnchoredPosition({20, 30});
    rt->transform()->Translate({5, 5, 0});  // as a move tween does
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{25, 35}));
    const Vector3 world = rt->position();
    GameObject* other = GameObject::Create<RectTransform>("Other", canvas->transform());
    // Hangs in the canvas's upper right corner, far from the first parent near the lower left, so
    // one anchored position means two different world positions under them.
    UiFactory::Place(other, {1, 1}, {-50, -50}, {200, 200});
    rt->SetParent(other->transform());  // world position stays
    EXPECT_EQ(rt->position(), world);
    const Vector2 anchored = rt->anchoredPosition();
    rt->SetParent(parent->transform(), false);  // anchored position stays
    EXPECT_EQ(rt->anchoredPosition(), anchored);
    EXPECT_NE(rt->position(), world);
}

}  // namespace
}  // namespace zv
