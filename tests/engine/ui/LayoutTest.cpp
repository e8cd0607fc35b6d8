/*
 * Checks the rectangles that the vertical, horizontal and grid groups give their children, and the
 * height a content size fitter takes from them. Tests build a container with Box, fill it with
 * Child or with real texts and images, and read the results through World, which runs the layout
 * first. No frames are needed, and a setting changed halfway through a test shows in the next
 * reading. World y points up while lists grow down, so expected heights are subtracted from the
 * container's top edge.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

class LayoutTest : public UiTest {
protected:
    GameObject* Box(const std::string& name, Vector2 size) {
        GameObject* o = GameObject::Create<RectTransform>(name, canvas->transform());
        // The pivot is at the top, so a fitter that changes the height moves the bottom edge and
        // the top stays at 1820.
        UiFactory::Place(o, {0, 1}, {100, -100}, size);  // top-left corner at (100, 1820)
        return o;
    }
    // A size of -1 asks for nothing, and the element then leaves that size to others, as the
    // grid's cells do.
    GameObject* Child(GameObject* parent, float preferredWidth, float preferredHeight,
                      float flexibleWidth = -1) {
        GameObject* o = GameObject::Create<RectTransform>("Item", parent->transform());
        auto* e = o->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        e->SetFlexibleWidth(flexibleWidth);
        return o;
    }
    // Without this update the rectangle could date from before the latest change.
    static Rect World(GameObject* o) {
        UISystem::Get().UpdateLayout();
        return UiFactory::Rect(o)->WorldRect();
    }
};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenAndTheFitterGrowsWithThem) {
    GameObject* list = Box("List", {400, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom, as the expected rectangles show: 10 and 20 come off the width, 30
    // lies above the first child and 40 below the last.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // Children are widened to the 370 left between the paddings despite their preferred 50, while
    // their heights stay as asked.
    group->SetChildForceExpand(true, false);
    list->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    GameObject* a = Child(list, 50, 100);
    // Neither its 70 nor a second spacing of 5 may show in the sums below.
    Child(list, 50, 70)->SetActive(false);  // takes no place
    GameObject* b = Child(list, 50, 50);
    GameObject* c = Child(list, 50, 80);
    EXPECT_FLOAT_EQ(World(list).height, 30 + 100 + 5 + 50 + 5 + 80 + 40);
    EXPECT_EQ(World(a), Rect::MinMax(110, 1820 - 130, 100 + 400 - 20, 1820 - 30));
    // 135 is the top padding 30, the first child's 100 and a spacing of 5; the next child starts
    // 50 + 5 further down, at 190.
    EXPECT_FLOAT_EQ(World(b).yMax(), 1820 - 135);
    EXPECT_FLOAT_EQ(World(c).yMax(), 1820 - 190);
    EXPECT_FLOAT_EQ(World(c).height, 80);
}

TEST_F(LayoutTest, WrappedTextAsksForTheHeightOfItsLines) {
    // 300 is too narrow for the message at size 40, so it has to wrap.
    GameObject* list = Box("List", {300, 10});
    list->AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
    list->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    Text* text = ui.CreateText(list->transform(), "Message", "Это сообщение длиннее одной строки чата", 40);
    const float lines = World(text->gameObject()).height / text->Layout().lineHeight;
    EXPECT_GE(lines, 2.0f);
    // The height was divided as floats, so the quotient is rounded before it is compared with a
    // whole count of lines.
    EXPECT_EQ(text->Layout().lines.size(), static_cast<size_t>(std::lround(lines)));
    EXPECT_FLOAT_EQ(World(list).height, World(text->gameObject()).height);
}

TEST_F(LayoutTest, ImagesAskForTheirSpritesSizeAndSlicedOnesForTheirBorders) {
    GameObject* list = Box("List", {400, 10});
    list->AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
    list->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    // The last argument is the sprite's pixels per unit: at 50, the 50-pixel height asks for 100.
    auto picture = Sprite::Create(Texture::Create(60, 50), "picture", {0.5f, 0.5f}, 50.0f);  // twice as large
    Image* plain = ui.CreateImage(list->transform(), "Plain", Color::White());
    plain->SetSprite(picture);
    auto frame = Sprite::Create(Texture::Create(64, 64), "frame");
    frame->border[1] = 20;  // bottom
    frame->border[3] = 12;  // top
    Image* sliced = ui.CreateImage(list->transform(), "Sliced", Color::White());
    sliced->SetSprite(frame);
    sliced->SetType(ImageType::Sliced);
    EXPECT_FLOAT_EQ(World(plain->gameObject()).height, 100);
    // A sliced image asks for its bottom and top borders, 20 + 12, and not for the sprite's full
    // 64.
    EXPECT_FLOAT_EQ(World(sliced->gameObject()).height, 32);
}

TEST_F(LayoutTest, FlexibleWidthsShareTheFreeSpace) {
    GameObject* row = Box("Row", {600, 80});
    // Width is not forced, so the flexible shares alone divide what is left over; height is
    // forced, which stretches the children from 10 to 80.
    row->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpand(false, true);
    GameObject* a = Child(row, 100, 10, 1);
    GameObject* b = Child(row, 100, 10, 3);
    // The preferred widths take 200 of 600. The other 400 is split 1 to 3, giving 100 + 100 and
    // 100 + 300.
    EXPECT_FLOAT_EQ(World(a).width, 200);
    EXPECT_FLOAT_EQ(World(b).width, 400);
    EXPECT_FLOAT_EQ(World(b).xMin(), 300);
    EXPECT_FLOAT_EQ(World(b).height, 80);
}

TEST_F(LayoutTest, GridFillsRowsOfAsManyCellsAsFit) {
    GameObject* grid = Box("Grid", {350, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 10});
    grid->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Child(grid, -1, -1));
    // Three cells and two gaps take 320 of the 350, and a fourth would need 430. Seven cells thus
    // fill three rows, with no gap after the last.
    EXPECT_FLOAT_EQ(World(grid).height, 3 * 110 - 10);
    // Index 3 opens the second row, 110 below the top; index 5 is third in that row, at 100 + 2 ×
    // 110.
    EXPECT_EQ(World(cells[3]), Rect::MinMax(100, 1820 - 210, 200, 1820 - 110));
    EXPECT_FLOAT_EQ(World(cells[5]).xMin(), 320);
    // The fixed count replaces the fit by width: seven cells in two columns need four rows, the
    // last one half full.
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    EXPECT_FLOAT_EQ(World(grid).height, 4 * 110 - 10);
}

}  // namespace
}  // namespace zv
