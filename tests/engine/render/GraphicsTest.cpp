#include "engine/core/Engine.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotFile.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/support/TempDir.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zv {
namespace {

// Draws whatever the test asks over a black screen.
struct Layer : IRenderLayer {
    std::function<void(Graphics&)> draw;
    void DrawOverlay(Graphics& g) override {
        if (draw) draw(g);
    }
};

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() { render.AddLayer(&layer); }
    Layer layer;
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
};

bool White(const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}
bool Dark(const std::uint8_t* p) {
    return p[0] < 20 && p[1] < 20 && p[2] < 20;
}

TEST_F(GraphicsTest, RoundedRectanglesLeaveTheirCornersOut) {
    // 400 × 200 reference pixels with 50 px corners: 200 × 100 picture pixels at (100, 100).
    layer.draw = [](Graphics& g) {
        g.FillRoundedRect(Placement::Of({200, 1520, 400, 200}), 50, Color::White());
    };
    const Picture p = render.Capture();
    EXPECT_TRUE(Dark(p.At(101, 101)));   // cut off by the corner
    EXPECT_TRUE(White(p.At(200, 150)));  // middle
    EXPECT_TRUE(White(p.At(101, 150)));  // straight edge
    EXPECT_TRUE(White(p.At(110, 110)));  // inside the arc
    EXPECT_TRUE(Dark(p.At(99, 150)));    // outside
    EXPECT_TRUE(White(p.At(200, 199)) && Dark(p.At(200, 200)));
}

TEST_F(GraphicsTest, ClippingKeepsDrawingInsideNestedRectangles) {
    layer.draw = [](Graphics& g) {
        g.PushClip({0, 960, 540, 960});  // upper half of the screen
        g.PushClip({0, 0, 270, 1920});   // and the left quarter
        g.FillRect(Placement::Of({0, 0, 1080, 1920}), Color::White());
        g.PopClip();
        g.PopClip();
    };
    const Picture p = render.Capture();
    EXPECT_EQ(test::Count(p, 0, 0, 540, 960, White), 135 * 480);
}

TEST_F(GraphicsTest, TextIsDrawnWhereItIsLaidOutAndRasterisedOnce) {
    TextSettings s;
    s.fontSize = 80;
    s.alignment = TextAnchor::MiddleCenter;
    const Rect box{140, 860, 800, 200};  // picture pixels 70..470 × 430..530
    const TextLayoutResult layout = TextLayout::Compute("Привет, мир", s, box.size());
    layer.draw = [&](Graphics& g) { g.DrawText(layout, Placement::Of(box), {1, 1}, Color::White()); };
    Picture p = render.Capture();
    EXPECT_GT(test::Count(p, 70, 430, 470, 530, White), 400);
    EXPECT_EQ(test::Count(p, 0, 0, 540, 420, [](const std::uint8_t* px) { return !Dark(px); }), 0);
    EXPECT_EQ(test::Count(p, 0, 540, 540, 960, [](const std::uint8_t* px) { return !Dark(px); }), 0);
    ASSERT_NE(render.graphics(), nullptr);
    EXPECT_EQ(render.graphics()->Texts().Size(), 1u);
    p = render.Capture();
    EXPECT_EQ(render.graphics()->Texts().Size(), 1u);
}

TEST_F(GraphicsTest, ScreenshotsAreWholePngFiles) {
    layer.draw = [](Graphics& g) { g.FillRect(Placement::Of({0, 0, 540, 1920}), Color::Red()); };
    const test::TempDir dir("render");
    const std::filesystem::path file = dir / "sub" / "shot.png";
    ASSERT_TRUE(render.SaveScreenshot(file));
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 540);
    EXPECT_EQ(back->h, 960);
    SDL_FreeSurface(back);
    EXPECT_TRUE(ScreenshotFile::EncodePng(Picture{}).empty());
}

}  // namespace
}  // namespace zv
