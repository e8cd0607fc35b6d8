// Layout runs only when something it reads has changed: a settled screen costs nothing per frame,
// and every kind of change is still laid out exactly as a full pass would lay it out.
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <functional>
#include <vector>

namespace zv {
namespace {

// A panel stretched over a column: the column is a vertical group sized by its fitter, its rows
// are a text, an image, a box with a preferred height and a box holding a row group of its own.
class LayoutDirtyTest : public test::UiTest {
public:
    LayoutDirtyTest() {
        panel = GameObject::Create<RectTransform>("Panel", canvas->transform());
        UiFactory::Place(panel, {0, 1}, {100, -100}, {600, 900});
        column = GameObject::Create<RectTransform>("Column", panel->transform());
        UiFactory::Rect(column)->Stretch();
        auto* group = column->AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpand(true, false);
        group->SetSpacing(4);
        column->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                          ContentSizeFitter::FitMode::PreferredSize);
        text = ui.CreateText(column->transform(), "Text", "одна строка", 40);
        image = ui.CreateImage(column->transform(), "Image", Color::White());
        image->SetSprite(Square(64));
        box = Row("Box", 120);
        inner = Row("Inner", -1);  // as tall as its own group asks
        inner->AddComponent<VerticalLayoutGroup>();
        leaf = GameObject::Create<RectTransform>("Leaf", inner->transform());
        leaf->AddComponent<LayoutElement>()->SetPreferredHeight(30);
        Frame(2);
    }
    GameObject* Row(const char* name, float height) {
        GameObject* o = GameObject::Create<RectTransform>(name, column->transform());
        o->AddComponent<LayoutElement>()->SetPreferredHeight(height);
        return o;
    }
    static std::shared_ptr<Sprite> Square(int size) { return Sprite::Create(Texture::Create(size, size)); }
    // The rectangles of the objects still there.
    std::vector<Rect> Rects() const {
        std::vector<Rect> out;
        for (const Ref<GameObject>& o :
             std::vector<Ref<GameObject>>{column, text->gameObject(), image->gameObject(), box, inner, leaf})
            if (o) out.push_back(UiFactory::Rect(o)->WorldRect());
        return out;
    }
    unsigned long long Runs() const { return UISystem::Get().layoutRuns(); }

    GameObject* panel = nullptr;
    GameObject* column = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;
    Ref<GameObject> box;  // weak: a case destroys one
    Ref<GameObject> inner;
    Ref<GameObject> leaf;
};

TEST_F(LayoutDirtyTest, ASettledScreenRunsNoLayout) {
    const unsigned long long before = Runs();
    Frame(10);
    EXPECT_EQ(Runs(), before);
    text->SetText(text->text());         // the same text again changes nothing
    image->SetColor(Color(1, 0, 0, 1));  // colours are no layout
    Frame(2);
    EXPECT_EQ(Runs(), before);
}

struct Change {
    const char* name;
    std::function<void(LayoutDirtyTest&)> apply;
};

class LayoutChangeTest : public LayoutDirtyTest, public ::testing::WithParamInterface<Change> {};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

// After the change and the next frame (a destroy takes effect at the end of its frame) the
// rectangles are those a full pass gives, and the layout has run (and settles again).
TEST_P(LayoutChangeTest, IsLaidOutAsAFullPassWouldLayItOut) {
    const std::vector<Rect> before = Rects();
    const unsigned long long runsBefore = Runs();
    GetParam().apply(*this);
    Frame(2);
    const std::vector<Rect> incremental = Rects();
    EXPECT_GT(Runs(), runsBefore);
    EXPECT_NE(incremental, before) << "the change must move something, or the case shows nothing";
    UISystem::Get().MarkAllLayoutDirty();
    UISystem::Get().UpdateLayout();
    UISystem::Get().UpdateLayout();
    EXPECT_EQ(Rects(), incremental);
    const unsigned long long settled = Runs();
    Frame(3);
    EXPECT_EQ(Runs(), settled);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTest,
    ::testing::Values(
        Change{"TextGrows", [](LayoutDirtyTest& w) { w.text->SetFontSize(90); }},
        Change{"SpriteChanges", [](LayoutDirtyTest& w) { w.image->SetSprite(LayoutDirtyTest::Square(200)); }},
        Change{"PreferredHeightChanges",
               [](LayoutDirtyTest& w) { w.box->GetComponent<LayoutElement>()->SetPreferredHeight(300); }},
        Change{"RowHidden", [](LayoutDirtyTest& w) { w.box->SetActive(false); }},
        Change{"SiblingOrderChanges", [](LayoutDirtyTest& w) { w.box->transform()->SetAsFirstSibling(); }},
        Change{"ParentResized",
               [](LayoutDirtyTest& w) {
                   UiFactory::Rect(w.panel)->SetSizeDelta({300, 900});
               }},
        Change{"DeepLeafGrows",
               [](LayoutDirtyTest& w) { w.leaf->GetComponent<LayoutElement>()->SetPreferredHeight(200); }},
        Change{"RowAdded", [](LayoutDirtyTest& w) { w.Row("Added", 77); }},
        Change{"RowMovedAway",
               [](LayoutDirtyTest& w) { w.box->transform()->SetParent(w.panel->transform(), false); }},
        Change{"RowDestroyed", [](LayoutDirtyTest& w) { Object::Destroy(w.inner); }}));

// A button keeps what its canvas groups allow between frames, and hears of every change to them.
TEST_F(LayoutDirtyTest, ButtonsHearOfTheirCanvasGroupsChanging) {
    Button* button = ui.CreateButton(box->transform(), "Go", "Go");
    Frame(1);
    ASSERT_TRUE(button->IsInteractable());
    auto* group = box->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    group->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
    group->SetEnabled(true);
    EXPECT_FALSE(button->IsInteractable());
    button->transform()->SetParent(panel->transform(), false);
    EXPECT_TRUE(button->IsInteractable());
}

}  // namespace
}  // namespace zv
