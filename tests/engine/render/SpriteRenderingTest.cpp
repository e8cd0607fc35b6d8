/*
 * Checks how sprites in the world reach the picture through the camera. The fixture builds an
 * engine with a render system and a tagged orthographic camera, tests add sprite objects, and a
 * capture draws the scene so that single pixels can be compared. One world unit is 100 reference
 * pixels and 50 picture pixels, with the world's origin at (270, 480) in the usual 540 × 960
 * picture. World y points up and picture y down. The viewport's arithmetic is checked separately,
 * and a derived fixture repeats the setup with a wider output.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewport.h"
#include "tests/support/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

const Color kBackground = Color::Rgb(20, 40, 60);
const Color kRed = Color::Rgb(255, 0, 0);
const Color kBlue = Color::Rgb(0, 0, 255);

class SpriteRenderingTest : public ::testing::Test {
protected:
    // The display settings come in as a parameter because the render system is created here,
    // before a derived fixture's own constructor body runs.
    explicit SpriteRenderingTest(DisplaySettings display = {})
        : render(engine.AddSystem<RenderSystem>(display)) {
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<Camera>();
        // The size is half the visible height: 2 × 9.6 = 19.2 units over 1920 reference pixels.
        camera->SetOrthographicSize(9.6f);  // 100 reference pixels, 50 picture pixels per unit
        camera->SetBackgroundColor(kBackground);
    }

    // Adds a sprite object in the world and returns its renderer, so a test can go on changing its
    // order, flip or transform.
    SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vector3 at, int order = 0) {
        GameObject* o = GameObject::Create("sprite");
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(order);
        return r;
    }

    // Must stay above the reference, whose initialiser calls into the engine.
    Engine engine;
    RenderSystem& render;
    Camera* camera = nullptr;
};

TEST(Viewport, FitsTheReferenceScreenAndMapsBothWays) {
    const struct {
        int w, h;
        float scale, offsetX, offsetY;
    } cases[] = {{540, 960, 0.5f, 0, 0},
                 {1080, 1920, 1.0f, 0, 0},
                 {1000, 960, 0.5f, 230, 0},
                 {540, 1200, 0.5f, 0, 120}};
    for (const auto& c : cases) {
        // The smaller of the two ratios wins and the spare room is split evenly. For 1000 × 960
        // the height gives 960 / 1920 = 0.5, the screen is 540 wide, and (1000 - 540) / 2 = 230 is
        // left on each side.
        const Viewport v = Viewport::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetY, c.offsetY) << c.w << "x" << c.h;
        // Going there and back must return the same point, which also proves that the offsets are
        // undone.
        const Vector2 p = v.ToReference(v.ToOutput({123, 456}));
        EXPECT_NEAR(p.x, 123, 1e-3);
        EXPECT_NEAR(p.y, 456, 1e-3);
    }
    EXPECT_EQ(Viewport::Fit(540, 960).ToOutput({0, 0}), (Vector2{0, 960}));  // y up becomes y down
}

TEST_F(SpriteRenderingTest, HeadlessFramesDrawNothingUntilAPictureIsTaken) {
    engine.RunFrames(5);
    EXPECT_EQ(render.framesDrawn(), 0u);
    // There is no painter yet either: the first capture brings it about.
    EXPECT_EQ(render.graphics(), nullptr);
    const Picture p = render.Capture();
    EXPECT_EQ(render.framesDrawn(), 1u);
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_TRUE(test::Near(p, 10, 10, kBackground));
}

TEST_F(SpriteRenderingTest, SortingOrderDecidesWhatIsOnTop) {
    SpriteRenderer* red = Add(test::Columns({kRed}, 100, 100), {0, 0, 0});  // 50 px square at the centre
    // Half a unit moves blue by 25 pixels, so red covers columns 245..295 and blue 270..320.
    // Column 255 is red alone, 285 is shared and 310 is blue alone.
    SpriteRenderer* blue = Add(test::Columns({kBlue}, 100, 100), {0.5f, 0, 0}, 1);
    Picture p = render.Capture();
    EXPECT_TRUE(test::Near(p, 255, 480, kRed));
    EXPECT_TRUE(test::Near(p, 285, 480, kBlue));
    EXPECT_TRUE(test::Near(p, 310, 480, kBlue));
    EXPECT_TRUE(test::Near(p, 400, 480, kBackground));
    red->SetSortingOrder(2);
    p = render.Capture();
    EXPECT_TRUE(test::Near(p, 285, 480, kRed));
    // Equal orders: the farther one (larger z) is drawn first.
    red->SetSortingOrder(1);
    // Depth breaks the tie without moving the square, as the camera is orthographic.
    red->transform()->SetPosition({0, 0, 5});
    p = render.Capture();
    EXPECT_TRUE(test::Near(p, 285, 480, kBlue));
    // An inactive object is not drawn, so the column that was blue alone shows the background.
    blue->gameObject()->SetActive(false);
    p = render.Capture();
    EXPECT_TRUE(test::Near(p, 310, 480, kBackground));
}

TEST_F(SpriteRenderingTest, RotationFlipAndScaleFollowTheTransform) {
    // Three units left is 270 - 150 = column 120.
    SpriteRenderer* bar = Add(test::Columns({kRed}, 200, 40), {-3, 0, 0});  // 100 × 20 px, lying
    bar->transform()->SetLocalEulerAngles({0, 0, 90});                      // standing
    SpriteRenderer* halves = Add(test::Columns({kRed, kBlue}, 100, 100), {3, 0, 0});
    halves->SetFlipX(true);
    Add(test::Columns({kBlue}, 20, 20), {0, -5, 0})->transform()->SetLocalScale({5, 5, 1});  // 50 px
    const Picture p = render.Capture();
    // Lying down, the bar would reach 10 pixels up and 50 sideways. Being red 40 above its centre
    // and absent 30 beside it therefore proves the quarter turn.
    EXPECT_TRUE(test::Near(p, 120, 480 - 40, kRed));         // along the standing bar
    EXPECT_TRUE(test::Near(p, 120 + 30, 480, kBackground));  // beside it
    EXPECT_TRUE(test::Near(p, 420 - 15, 480, kBlue));        // flipped: blue on the left
    EXPECT_TRUE(test::Near(p, 420 + 15, 480, kRed));
    // Five units down is row 480 + 250 = 730. The offset of 20 lies within the scaled half size of
    // 25 but outside the unscaled 5.
    EXPECT_TRUE(test::Near(p, 270 + 20, 730 + 20, kBlue));  // scaled 5 × 10 px = 50 px
    EXPECT_TRUE(test::Near(p, 270 + 30, 730, kBackground));
}

TEST_F(SpriteRenderingTest, ATiledSpriteRepeatsOverItsSizeAndItsOffsetSlidesThePattern) {
    // Copies of 1 × 1 unit (50 px), red then blue halves, over 3 × 1 units at the centre: 195 to 345 px.
    SpriteRenderer* strip = Add(test::Columns({kRed, kBlue}, 100, 100), {0, 0, 0});
    strip->SetDrawMode(SpriteDrawMode::Tiled);
    strip->SetSize({3, 1});
    const int row = 480;
    Picture p = render.Capture();
    // The columns are near the middles of the 25-pixel halves: the first copy is red from 195 to
    // 220 and blue from 220 to 245, and the next ones follow 50 pixels apart.
    for (const int x : {207, 257, 307}) EXPECT_TRUE(test::Near(p, x, row, kRed)) << x;
    for (const int x : {232, 282, 332}) EXPECT_TRUE(test::Near(p, x, row, kBlue)) << x;
    EXPECT_TRUE(test::Near(p, 190, row, kBackground));
    EXPECT_TRUE(test::Near(p, 350, row, kBackground));
    EXPECT_TRUE(test::Near(p, 270, row - 30, kBackground));  // one copy high

    // Half a copy on (or one and a half: only the fraction counts) the pattern has moved left by 25 px.
    for (const float offset : {0.5f, 1.5f}) {
        strip->SetTileOffset({offset, 0});
        p = render.Capture();
        for (const int x : {207, 257, 307}) EXPECT_TRUE(test::Near(p, x, row, kBlue)) << offset << " " << x;
        for (const int x : {232, 282, 332}) EXPECT_TRUE(test::Near(p, x, row, kRed)) << offset << " " << x;
        // The offset moves the pattern inside the strip, not the strip's edges.
        EXPECT_TRUE(test::Near(p, 350, row, kBackground)) << offset;
    }
}

TEST_F(SpriteRenderingTest, CameraPointsConvertBetweenScreenAndWorld) {
    camera->transform()->SetPosition({2, 1, -10});
    // Screen points are reference pixels, not picture pixels: one unit right of the camera is 540
    // + 100 = 640, and the same height is the middle, 960.
    const Vector3 s = camera->WorldToScreenPoint({3, 1, 0});
    EXPECT_NEAR(s.x, 640, 1e-3);
    EXPECT_NEAR(s.y, 960, 1e-3);
    // The z given here is the distance from the camera, so 10 in front of z = -10 lands on 0. The
    // screen's lower left corner is half a view away: 9.6 down and 9.6 × 1080 / 1920 = 5.4 left.
    const Vector3 w = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(w.x, 2 - 5.4f, 1e-4);
    EXPECT_NEAR(w.y, 1 - 9.6f, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    EXPECT_EQ(Camera::main(), camera);
}

class LetterboxTest : public SpriteRenderingTest {
protected:
    LetterboxTest() : SpriteRenderingTest(DisplaySettings{.width = 1000, .height = 960}) {}
};

TEST_F(LetterboxTest, AWideOutputGetsBarsAndTheScreenStaysUnstretched) {
    Add(test::Columns({kRed}, 100, 100), {0, 0, 0});
    const Picture p = render.Capture();
    // The coordinates below hold only for this width, so the test stops here if it differs.
    ASSERT_EQ(p.width, 1000);
    // The bars are black, not the camera's background colour, which fills the game area alone.
    EXPECT_TRUE(test::Near(p, 100, 480, Color::Black()));  // bar
    EXPECT_TRUE(test::Near(p, 240, 480, kBackground));     // game area starts at 230
    // The 50 px square stays square at the centre.
    EXPECT_EQ(
        test::Count(p, 440, 480, 560, 481, [](const std::uint8_t* px) { return px[0] > 200 && px[2] < 50; }),
        50);
    // Column 500 is the picture's middle; the square takes rows 455..505 of it, as many as it
    // takes columns in row 480.
    EXPECT_EQ(
        test::Count(p, 500, 400, 501, 560, [](const std::uint8_t* px) { return px[0] > 200 && px[2] < 50; }),
        50);
}

}  // namespace
}  // namespace zv
