/*
 * Checks what the painter puts on the screen by capturing pictures and reading their pixels. A
 * test stores a drawing function in the fixture's layer, and each capture makes the render system
 * call it. Placements use a 1080 × 1920 reference screen with y upwards, while pictures are 540 ×
 * 960 with y downwards, so expected coordinates are halved and flipped. Two tests also look into
 * the painter's caches of texts and scaled copies, and the last one writes a picture to disk and
 * reads it back.
 */
#include "engine/core/Engine.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotFile.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace zv {
namespace {

// Draws whatever the test asks over a black screen.
struct Layer : IRenderLayer {
    std::function<void(Graphics&)> draw;
    // A layer without a function draws nothing, so the fixture can register it before the test has
    // set one.
    void DrawOverlay(Graphics& g) override {
        if (draw) draw(g);
    }
};

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() { render.AddLayer(&layer); }
    // Members are built in this order and destroyed in reverse: the layer outlives the engine
    // whose render system was given its address, and the reference below needs a finished engine.
    Layer layer;
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
};

// The wide margins here and in Dark tolerate rounding; a half-covered edge pixel counts as
// neither.
bool White(const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}
bool Dark(const std::uint8_t* p) {
    return p[0] < 20 && p[1] < 20 && p[2] < 20;
}

TEST_F(GraphicsTest, RoundedRectanglesLeaveTheirCornersOut) {
    // 400 × 200 reference pixels with 50 px corners: 200 × 100 picture pixels at (100, 100).
    layer.draw = [](Graphics& g) {
        // The top edge is at 1520 + 200 = 1720, which is 1920 - 1720 = 200 below the screen's top,
        // or row 100 once halved.
        g.FillRoundedRect(Placement::Of({200, 1520, 400, 200}), 50, Color::White());
    };
    const Picture p = render.Capture();
    // The corner's radius is 25 picture pixels around (125, 125). This pixel's centre is about 33
    // away from that point, so it is cut off; the one at (110, 110) is about 21 away and stays.
    EXPECT_TRUE(Dark(p.At(101, 101)));   // cut off by the corner
    EXPECT_TRUE(White(p.At(200, 150)));  // middle
    EXPECT_TRUE(White(p.At(101, 150)));  // straight edge
    EXPECT_TRUE(White(p.At(110, 110)));  // inside the arc
    EXPECT_TRUE(Dark(p.At(99, 150)));    // outside
    // The lower edge is exclusive: rows 100 to 199 are filled and 200 is not.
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
    // The clips intersect to x 0..270 and y 960..1920, which is 135 × 480 picture pixels. If the
    // inner clip replaced the outer one, the count would be twice as large.
    EXPECT_EQ(test::Count(p, 0, 0, 540, 960, White), 135 * 480);
}

TEST_F(GraphicsTest, TextIsDrawnWhereItIsLaidOutAndRasterisedOnce) {
    TextSettings s;
    s.fontSize = 80;
    s.alignment = TextAnchor::MiddleCenter;
    const Rect box{140, 860, 800, 200};  // picture pixels 70..470 × 430..530
    const TextLayoutResult layout = TextLayout::Compute("Привет, мир", s, box.size());
    // The function refers to locals of this test, so it may run only while they live.
    layer.draw = [&](Graphics& g) { g.DrawText(layout, Placement::Of(box), {1, 1}, Color::White()); };
    Picture p = render.Capture();
    EXPECT_GT(test::Count(p, 70, 430, 470, 530, White), 400);
    // The bands above and below stop 10 pixels short of the box, leaving room for soft glyph
    // edges.
    EXPECT_EQ(test::Count(p, 0, 0, 540, 420, [](const std::uint8_t* px) { return !Dark(px); }), 0);
    EXPECT_EQ(test::Count(p, 0, 540, 540, 960, [](const std::uint8_t* px) { return !Dark(px); }), 0);
    ASSERT_NE(render.graphics(), nullptr);
    EXPECT_EQ(render.graphics()->Texts().Size(), 1u);
    p = render.Capture();
    // Still one entry: the second picture found the text drawn for the first instead of adding
    // another.
    EXPECT_EQ(render.graphics()->Texts().Size(), 1u);
}

// What SDL's software renderer draws for a tinted, scaled copy of `sprite` at `dst` (output pixels)
// over a grey screen: the picture the painter's kept copies must reproduce.
Picture DirectSoftwareCopy(const Sprite& sprite, SDL_Rect dst, Color tint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, 128, 128, 128, 255);
    SDL_RenderClear(r);
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
    // The row length is given in bytes: four for each RGBA pixel.
    SDL_UpdateTexture(t, nullptr, sprite.texture->Pixels().data(), sprite.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Turns 0..1 into the byte SDL expects, rounding to nearest: 0.75 gives 191.25, hence 191.
    auto c = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    SDL_SetTextureColorMod(t, c(tint.r), c(tint.g), c(tint.b));
    SDL_SetTextureAlphaMod(t, c(tint.a));
    SDL_RenderCopy(r, t, nullptr, &dst);
    Picture p{540, 960, std::vector<std::uint8_t>(540 * 960 * 4)};
    // The pixels must be read before the renderer and its surface go.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), 540 * 4);
    // The order matters: destroying a renderer also frees its textures, and the surface must
    // outlive the renderer that draws into it.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return p;
}

int LargestDifference(const Picture& a, const Picture& b) {
    int most = 0;
    // Bytes are promoted to int before the subtraction, so a negative difference does not wrap.
    // Both pictures must have the same size, as the loop follows the first.
    for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
}

// The software painter draws scaled and tinted pieces from copies kept at their drawn size and
// tint (a plain blend instead of SDL's slow tinted, scaled one): the picture must be the same.
TEST_F(GraphicsTest, KeptSoftwareCopiesDrawAsDirectTintedScaledCopies) {
    const auto sprite =
        test::Columns({Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f), Color(0.2f, 0.4f, 1, 0.8f)}, 30, 20);
    const Color tint(0.9f, 0.6f, 0.3f, 0.75f);
    const Rect where{200, 600, 600, 400};  // output pixels 100..400 × 460..660 at half scale
    layer.draw = [&](Graphics& g) {
        // The same grey, 0x80 = 128, that DirectSoftwareCopy clears to; translucent columns would
        // otherwise blend with a different ground.
        g.FillRect(Placement::Of({0, 0, 1080, 1920}), Color::Hex(0x808080));
        g.DrawSprite(*sprite, Placement::Of(where), tint);
    };
    const Picture first = render.Capture();
    EXPECT_EQ(render.graphics()->Textures().ScaledSize(), 1u) << "drawn from a kept copy";
    EXPECT_LE(LargestDifference(first, DirectSoftwareCopy(*sprite, {100, 460, 300, 200}, tint)),
              2);  // rounding
    EXPECT_EQ(render.Capture().rgba, first.rgba) << "the kept copy draws the same";
    layer.draw = [](Graphics&) {};
    render.Capture();
    // The check comes after two pictures without the sprite, so it does not demand that the copy
    // goes at the very first one.
    render.Capture();
    EXPECT_EQ(render.graphics()->Textures().ScaledSize(), 0u) << "a copy not drawn goes";
}

TEST_F(GraphicsTest, ScreenshotsAreWholePngFiles) {
    layer.draw = [](Graphics& g) { g.FillRect(Placement::Of({0, 0, 540, 1920}), Color::Red()); };
    const test::TempDir dir("render");
    // The test does not create the inner folder itself.
    const std::filesystem::path file = dir / "sub" / "shot.png";
    ASSERT_TRUE(render.SaveScreenshot(file));
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 540);
    EXPECT_EQ(back->h, 960);
    SDL_FreeSurface(back);
    // A picture without pixels encodes to no bytes at all.
    EXPECT_TRUE(ScreenshotFile::EncodePng(Picture{}).empty());
}

}  // namespace
}  // namespace zv
