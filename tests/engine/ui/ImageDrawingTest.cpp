#include "engine/core/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <atomic>
#include <vector>

namespace zv {
namespace {

using test::UiTest;

const Color kRed = Color::Rgb(255, 0, 0);
const Color kBlue = Color::Rgb(0, 0, 255);

// Pictures are 540 × 960: half the reference size, so a 400-pixel element is 200 pixels wide.
class ImageDrawingTest : public UiTest {
protected:
    Image* At(Vector2 centre, Vector2 size, Color color = Color::White()) {
        Image* image = ui.CreateImage(canvas->transform(), "Image", color);
        UiFactory::Place(image->gameObject(), {0, 0}, centre - size * 0.5f, size);
        return image;
    }
    Picture Draw() { return RenderSystem::Get().Capture(); }
};

// A frame paints the new pictures it shows before it draws (all at once, with the workers), and
// only those: a hidden image's picture stays unpainted.
TEST_F(ImageDrawingTest, AFramePaintsThePicturesItShowsAndNoOthers) {
    std::atomic<int> painted = 0;
    auto deferred = [&painted] {
        return Sprite::Create(Texture::Deferred(8, 8, [&painted] {
            ++painted;
            return std::vector<std::uint8_t>(8 * 8 * 4, 255);
        }));
    };
    Image* shown[3] = {At({300, 300}, {100, 100}), At({600, 300}, {100, 100}), At({900, 300}, {100, 100})};
    for (Image* image : shown) image->SetSprite(deferred());
    Image* hidden = At({300, 900}, {100, 100});
    hidden->SetSprite(deferred());
    hidden->gameObject()->SetActive(false);
    const Picture p = Draw();
    EXPECT_EQ(painted, 3);
    for (Image* image : shown) EXPECT_TRUE(image->sprite()->texture->IsPainted());
    EXPECT_FALSE(hidden->sprite()->texture->IsPainted());
    EXPECT_TRUE(test::Near(p, 150, 810, Color::White()));
}

TEST_F(ImageDrawingTest, FilledImagesShowTheirShareFromTheOrigin) {
    Image* bar = At({540, 960}, {400, 100}, kRed);
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.25f);
    Picture p = Draw();
    EXPECT_TRUE(test::Near(p, 180, 480, kRed));  // the first quarter (170 to 220)
    EXPECT_TRUE(test::Near(p, 240, 480, Color::Black()));
    bar->SetFillOrigin(1);
    p = Draw();
    EXPECT_TRUE(test::Near(p, 360, 480, kRed));
    EXPECT_TRUE(test::Near(p, 300, 480, Color::Black()));
}

TEST_F(ImageDrawingTest, SlicedSpritesKeepTheirBordersAndAspectCanBeKept) {
    // 30 × 30 sprite: a blue 10-pixel frame around red.
    auto sprite = test::Columns({kBlue, kRed, kBlue}, 30, 30);
    for (int& edge : sprite->border) edge = 10;
    Image* sliced = At({540, 1400}, {600, 200});
    sliced->SetSprite(sprite);
    sliced->SetType(ImageType::Sliced);
    Image* fitted = ui.CreateImage(canvas->transform(), "Fitted", Color::White());
    UiFactory::Place(fitted->gameObject(), {0.5f, 0.5f}, {0, 600 - 960}, {600, 200});  // pivot in the middle
    fitted->SetSprite(test::Columns({kRed}, 50, 50));
    fitted->SetPreserveAspect(true);
    const Picture p = Draw();
    // The border stays 10 reference pixels (5 here) however wide the image is.
    EXPECT_TRUE(test::Near(p, 120 + 2, 260, kBlue));
    EXPECT_TRUE(test::Near(p, 120 + 8, 260, kRed));
    EXPECT_TRUE(test::Near(p, 420 - 2, 260, kBlue));
    // A square sprite in a 600 × 200 rectangle: 200 × 200 about the pivot (220 to 320 here).
    EXPECT_TRUE(test::Near(p, 270, 660, kRed));
    EXPECT_TRUE(test::Near(p, 210, 660, Color::Black()));
    EXPECT_TRUE(test::Near(p, 330, 660, Color::Black()));
}

TEST_F(ImageDrawingTest, ShadowsDrawBehindAtTheirOffsetAndGroupsFadeTheirSubtree) {
    Image* card = At({540, 960}, {200, 200});
    auto* shadow = card->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(kRed);
    shadow->SetEffectDistance({40, -40});
    Picture p = Draw();
    EXPECT_TRUE(test::Near(p, 270, 480, Color::White()));  // the card on top
    EXPECT_TRUE(test::Near(p, 270 + 60, 480 + 60, kRed));  // the shadow sticks out below right
    EXPECT_TRUE(test::Near(p, 270 - 60, 480 - 60, Color::Black()));
    card->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    p = Draw();
    EXPECT_TRUE(test::Near(p, 225, 435, Color::Rgb(128, 128, 128), 8));  // a corner the shadow leaves
    card->SetColor(Color(1, 1, 1, 0));  // an invisible image still catches the pointer
    Button* below = MakeButton("Below", {540, 960}, {100, 100});
    below->transform()->SetAsFirstSibling();
    Tap({540, 960});
    EXPECT_TRUE(clicked.empty());
}

// A card turned about its vertical axis narrows as it turns and shows edge-on at 90 degrees;
// turned about the horizontal axis it gets shorter.
TEST_F(ImageDrawingTest, ImagesTurnedAboutXOrYAreForeshortened) {
    Image* card = ui.CreateImage(canvas->transform(), "Card", kRed);
    UiFactory::Place(card->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 400});  // turns about its middle
    card->transform()->SetLocalEulerAngles({0, 60, 0});  // half as wide: 100 to 300 reference
    Picture p = Draw();
    EXPECT_TRUE(test::Near(p, 270 + 40, 480, kRed));
    EXPECT_TRUE(test::Near(p, 270 + 60, 480, Color::Black()));
    EXPECT_TRUE(test::Near(p, 270, 480 + 90, kRed));  // full height
    card->transform()->SetLocalEulerAngles({0, 90, 0});
    p = Draw();
    EXPECT_TRUE(test::Near(p, 270 - 10, 480, Color::Black()));
    card->transform()->SetLocalEulerAngles({60, 360, 0});  // a whole turn about y: full width again
    p = Draw();
    EXPECT_TRUE(test::Near(p, 270 + 90, 480, kRed));
    EXPECT_TRUE(test::Near(p, 270, 480 + 60, Color::Black()));
}

// A turned picture far larger than the screen is cut to what the screen shows before it is turned:
// the whole screen is still covered, each part by the right side of the picture.
TEST_F(ImageDrawingTest, ALargeTurnedPictureStillCoversTheScreen) {
    Image* ground = ui.CreateImage(canvas->transform(), "Ground", Color::White());
    UiFactory::Place(ground->gameObject(), {0.5f, 0.5f}, {0, 0}, {2160, 6720});
    ground->SetSprite(test::Columns({kRed, kBlue}, 64, 64));  // red on the left, blue on the right
    ground->transform()->SetLocalEulerAngles({0, 0, 90});     // a quarter turn: red goes down
    const Picture p = Draw();
    for (const int x : {2, 270, 537}) {
        EXPECT_TRUE(test::Near(p, x, 2, kBlue)) << x;
        EXPECT_TRUE(test::Near(p, x, 957, kRed)) << x;
    }
    ground->transform()->SetLocalEulerAngles({0, 0, 180});  // upside down: red on the right
    const Picture q = Draw();
    EXPECT_TRUE(test::Near(q, 2, 480, kBlue));
    EXPECT_TRUE(test::Near(q, 537, 480, kRed));
}

// Turned about the screen's corner, a picture that covers the screen in every turn still does:
// the part kept for the renderer is the one the turn brings onto the screen.
TEST_F(ImageDrawingTest, ALargePictureTurnedAboutTheScreensCornerKeepsCoveringIt) {
    Image* ground = ui.CreateImage(canvas->transform(), "Ground", Color::White());
    ground->SetSprite(test::Columns({kRed}, 256, 256));
    UiFactory::Place(ground->gameObject(), {0.0f, 1.0f}, {0, 0}, {8000, 8000});
    UiFactory::Rect(ground->gameObject())->SetPivot({0.5f, 0.5f});  // its middle on the top-left corner
    UiFactory::Rect(ground->gameObject())->SetAnchoredPosition({0, 0});
    const auto uncovered = [](const std::uint8_t* px) { return px[0] < 128; };
    for (const float angle : {30.0f, -30.0f, 150.0f}) {
        ground->transform()->SetLocalEulerAngles({0, 0, angle});
        EXPECT_EQ(test::Count(Draw(), 0, 0, 540, 960, uncovered), 0) << angle;
    }
}

}  // namespace
}  // namespace zv
