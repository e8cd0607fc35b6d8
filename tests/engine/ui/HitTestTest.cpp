/*
 * Checks which element receives a pointer when several overlap, and what a button does with the
 * press. The parameterised test stacks two buttons on one point, lets a case alter the scene,
 * taps, and compares the names gathered in the fixture's clicked list. The other tests cover
 * canvas order, pairing a press with its release across pointers, and the tints of pressed and
 * disabled buttons. An element can let the tap through to what lies below, or take it and do
 * nothing, and the cases keep these two outcomes apart.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <functional>

namespace zv {
namespace {

using test::UiTest;

// The middle of the 1080 × 1920 reference screen.
const Vector2 kAt{540, 960};

// One change to the scene and the clicks a single tap must then give. An empty list means the tap
// was swallowed: neither button may react, not even the lower one.
struct HitCase {
    const char* name;
    std::function<void(Button* under, Button* over, UiTest& fx)> setUp;
    std::vector<std::string> clicked;
};

// GoogleTest finds this by argument type and prints the case's name in its messages in place of
// raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTest already brings the test base class, so only the parameter interface is added.
class HitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

// Over is made second and is the smaller one, but both cover the tapped point, so without a change
// the order among siblings decides.
TEST_P(HitTest, ATapGoesToTheTopmostElementThatTakesIt) {
    Button* under = MakeButton("Under", kAt, {400, 200});
    Button* over = MakeButton("Over", kAt, {300, 150});
    GetParam().setUp(under, over, *this);
    Tap(kAt);
    EXPECT_EQ(clicked, GetParam().clicked);
}

// The last argument names the tests after their cases, so a name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"LaterSiblingIsOnTop", [](Button*, Button*, UiTest&) {}, {"Over"}},
        HitCase{"HiddenIsSkipped",
                [](Button*, Button* o, UiTest&) { o->gameObject()->SetActive(false); },
                {"Under"}},
        HitCase{"DisabledComponentIsSkipped",
                [](Button*, Button* o, UiTest&) { o->GetComponent<Image>()->SetEnabled(false); },
                {"Under"}},
        HitCase{"NoRaycastTargetLetsThrough",
                [](Button*, Button* o, UiTest&) { o->GetComponent<Image>()->SetRaycastTarget(false); },
                {"Under"}},
        HitCase{"GroupNotBlockingLetsThrough",
                [](Button*, Button* o, UiTest&) {
                    // The group sits on the button itself and takes it out of hit testing,
                    // although the button stays interactable.
                    o->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                },
                {"Under"}},
        HitCase{"NotInteractableBlocksAndDoesNothing",
                [](Button*, Button* o, UiTest&) { o->SetInteractable(false); },
                {}},
        HitCase{"GroupNotInteractableBlocksAndDoesNothing",
                [](Button*, Button* o, UiTest&) {
                    // Unlike the case above that stops blocking, the button is still hit here, so
                    // the tap does not fall through to Under.
                    o->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
                },
                {}},
        HitCase{"PlainImageOnTopBlocks",
                [](Button*, Button*, UiTest& fx) {
                    // Created last on the same canvas, it lies over both buttons, and its clear
                    // colour does not stop it from taking the tap.
                    Image* cover = fx.ui.CreateImage(fx.canvas->transform(), "Cover", Color::Clear());
                    UiFactory::Rect(cover->gameObject())->Stretch();
                },
                {}},
        HitCase{"TextOnTopDoesNotBlock",
                [](Button*, Button*, UiTest& fx) {
                    Text* label = fx.ui.CreateText(fx.canvas->transform(), "Label", "Надпись");
                    UiFactory::Rect(label->gameObject())->Stretch();
                },
                {"Over"}},
        HitCase{"MaskedAwayPartIsNotHit",
                [](Button*, Button* o, UiTest& fx) {
                    // The upper button sits in a mask that covers only the screen's left edge.
                    GameObject* mask = GameObject::Create<RectTransform>("Mask", fx.canvas->transform());
                    mask->AddComponent<RectMask2D>();
                    UiFactory::Place(mask, {0, 0}, {0, 0}, {100, 1920});
                    // The mask is the canvas's newest child, so Over still comes after Under in
                    // order; the tap at x = 540 is outside the mask's 0 to 100.
                    o->transform()->SetParent(mask->transform());
                },
                {"Under"}},
        HitCase{"ScaledDownIsMissed",
                [](Button*, Button* o, UiTest&) {
                    // At a tenth of its size the button is 30 × 15, and the move by 100 takes it
                    // off the tapped point.
                    o->transform()->SetLocalScale({0.1f, 0.1f, 1});
                    o->transform()->Translate({100, 0, 0});
                },
                {"Under"}}),
    [](const ::testing::TestParamInfo<HitCase>& c) { return c.param.name; });

TEST_F(UiTest, CanvasSortingOrderBeatsHierarchyAndCanChangeAtRunTime) {
    GameObject* front = ui.CreateCanvas("Front", 5);
    MakeButton("InFront", kAt, {300, 300}, front->transform());
    MakeButton("Behind", kAt, {300, 300});  // created later, but on the lower canvas
    Tap(kAt);
    // The other canvas's order lies between -1 and 5, so this puts Front behind it for the very
    // next tap.
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    Tap(kAt);
    EXPECT_EQ(clicked, (std::vector<std::string>{"InFront", "Behind"}));
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    MakeButton("A", {300, 960}, {200, 200});
    MakeButton("B", {800, 960}, {200, 200});
    Press({300, 960});
    Release({800, 960});
    EXPECT_TRUE(clicked.empty());
    // Both in one frame still click, as a quick tap between two frames would.
    Input::Get().FeedPointer(0, PointerPhase::Down, {800, 960});
    Input::Get().FeedPointer(0, PointerPhase::Up, {800, 960});
    // One frame handles both events in the order they were fed, so the press is known when the
    // release comes.
    Frame();
    // A mouse and a second finger work the same way.
    Input::Get().FeedPointer(Input::kMouseId, PointerPhase::Down, {300, 960});
    Input::Get().FeedPointer(Input::kMouseId, PointerPhase::Up, {300, 960});
    // No frame has run since the mouse events, so they are still waiting when this tap is fed; A
    // must come before B in the list.
    Tap({800, 960});
    // The second argument is the pointer's id, and the release must carry the same one.
    Press({300, 960}, 3);
    Release({300, 960}, 3);
    EXPECT_EQ(clicked, (std::vector<std::string>{"B", "A", "B", "A"}));
}

TEST_F(UiTest, PressedButtonShowsItsStateAndDisabledOneLooksDisabled) {
    Button* b = MakeButton("B", kAt, {300, 120});
    Press(kAt);
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    // The state changes with the press, but the tint needs some frames to reach its final colour.
    Frame(10);  // the tint fades in
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->colors().pressed);
    Release(kAt);
    b->SetInteractable(false);
    Frame(10);
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->colors().disabled);
    EXPECT_EQ(b->GetComponentInChildren<Text>()->tint(), b->colors().disabled);  // the label fades too
}

}  // namespace
}  // namespace zv
