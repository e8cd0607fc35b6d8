/*
 * Checks the shapes and the canvas that paints them, by exact arithmetic rather than stored
 * pictures. A shape answers with a signed distance, negative inside, and the canvas turns that
 * distance at a pixel's centre into coverage, which softens edges. Coordinates are pixels, so
 * pixel n has its centre at n + 0.5, and many expected values rest on that. Colours are read back
 * either from the canvas as floats or from the texture as bytes.
 */
#include "engine/render/PixelCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

TEST(Shape, DistancesAreSignedPixelsForPrimitivesAndCombinations) {
    const Shape circle = Shape::Circle({10, 10}, 5);
    const Shape box = Shape::RoundedRect(0, 0, 20, 10, 4);
    const Shape square = Shape::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Each distance can be worked out by hand. The rounded corner's arc is centred at (4, 4), so
    // (0, 0) is √32 from it, less the radius 4. The border is a band 2 wide across the edge: at
    // the centre |-5| - 1 = 4. Subtracting takes the larger of the square's distance and the
    // negated circle's: max(0, 5) = 5.
    const struct {
        const char* name;
        Shape shape;
        Vector2 point;
        float distance;
    } cases[] = {
        {"circle centre", circle, {10, 10}, -5},
        {"circle outside", circle, {10, 18}, 3},
        {"rounded corner", box, {0, 0}, std::sqrt(32.0f) - 4},
        {"rounded side", box, {10, 12}, 2},
        {"polygon inside", square, {5, 2}, -2},
        {"polygon outside", square, {13, 14}, 5},
        {"ellipse edge", Shape::Ellipse({0, 0}, {8, 4}), {8, 0}, 0},
        {"line", Shape::Line({0, 0}, {10, 0}, 4), {5, 3}, 1},
        {"inflated", circle.Inflated(2), {10, 18}, 1},
        {"border", circle.Border(2), {10, 10}, 4},
        {"translated", circle.Translated({5, 0}), {15, 10}, -5},
        {"rotated", Shape::Rect(0, -1, 10, 2).Rotated(90, {0, 0}), {0, 9}, -1},
        {"union", circle.Union(square), {5, 5}, -5},
        {"subtract", square.Subtract(circle), {10, 10}, 5},
        {"intersect", square.Intersect(circle), {5, 5}, std::sqrt(50.0f) - 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.shape.Distance(c.point), c.distance, 1e-4f) << c.name;
    // The circles touch at exactly this point, where a plain union would give 0; only the
    // smoothing makes it negative.
    EXPECT_LT(circle.SmoothUnion(Shape::Circle({20, 10}, 5), 4).Distance({15, 10}),
              0.0f);  // the fillet closes the gap
}

TEST(PixelCanvas, EdgesAreAntiAliasedAndTexturesHoldStraightAlpha) {
    PixelCanvas canvas(20, 20);
    canvas.Fill(Shape::Circle({10.5f, 10.5f}, 6.0f), Color(1, 0, 0, 0.5f));
    const auto tex = canvas.ToTexture();
    // Rows are 20 pixels wide with four bytes a pixel; index 3 is alpha.
    const auto px = [&](int x, int y) { return &tex->Pixels()[static_cast<size_t>((y * 20 + x) * 4)]; };
    EXPECT_EQ(px(10, 10)[0], 255);  // straight colour, not premultiplied
    // Half alpha is 127.5 of 255 and rounds up.
    EXPECT_EQ(px(10, 10)[3], 128);
    EXPECT_EQ(px(0, 0)[3], 0);
    // Pixel 16's centre lies 0 px from the edge: half covered.
    EXPECT_NEAR(px(16, 10)[3], 64, 2);
    // Coverage lowers alpha alone, so an edge pixel keeps its full red.
    EXPECT_EQ(px(16, 10)[0], 255);
}

TEST(PixelCanvas, NormalBlendComposesOverAndGradientsReachTheirEnds) {
    PixelCanvas canvas(10, 1);
    // The gradient's ends lie on the centres of the first and last pixels, so those two get the
    // end colours exactly.
    canvas.Fill(Shape::Rect(0, 0, 10, 1),
                Paint::Linear({0.5f, 0}, {9.5f, 0}, Color::Black(), Color::White()));
    EXPECT_NEAR(canvas.GetPixel(0, 0).r, 0.0f, 1e-5f);
    EXPECT_NEAR(canvas.GetPixel(9, 0).r, 1.0f, 1e-5f);
    // Half-transparent blue over opaque white keeps half of the red, adds 0.5 to the remaining 0.5
    // of blue, and leaves alpha at 1.
    canvas.Fill(Shape::Rect(0, 0, 10, 1), Color(0, 0, 1, 0.5f));
    const Color mixed = canvas.GetPixel(9, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.b, 1.0f, 1e-5f);
    EXPECT_NEAR(mixed.a, 1.0f, 1e-5f);
    // Light adds up instead of covering.
    canvas.Fill(Shape::Rect(0, 0, 10, 1), Color(1, 0, 0, 0.5f), {.blend = BlendMode::Add});
    // Red was 0.5 here and gains 1 × 0.5; blue is untouched. Pixel 0 had no red, so it ends at
    // 0.5.
    EXPECT_NEAR(canvas.GetPixel(9, 0).r, 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.GetPixel(9, 0).b, 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.GetPixel(0, 0).r, 0.5f, 1e-5f);
}

TEST(PixelCanvas, ShrinkingAveragesAreasAndClipKeepsPaintInside) {
    PixelCanvas checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2 == 0)
                checker.Fill(Shape::Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), Color::White());
    PixelCanvas small(2, 2);
    // Each small pixel covers a 2 × 2 block holding two white and two empty pixels, hence half
    // alpha.
    small.Draw(checker, 0, 0, 0.5f);
    EXPECT_NEAR(small.GetPixel(1, 1).a, 0.5f, 1e-5f);
    // The empty pixels do not darken the colour: it is weighted by alpha.
    EXPECT_NEAR(small.GetPixel(1, 1).r, 1.0f, 1e-5f);

    PixelCanvas clipped(10, 10);
    const Shape left = Shape::Rect(0, 0, 5, 10);
    // The clip is passed by address, so the shape has to be a named object that outlives the call.
    clipped.Fill(Shape::Circle({5, 5}, 5), Color::Green(), {.clip = &left});
    EXPECT_GT(clipped.GetPixel(2, 5).a, 0.99f);
    // This pixel lies well inside the circle, so only the clip can have emptied it.
    EXPECT_EQ(clipped.GetPixel(7, 5).a, 0.0f);
}

}  // namespace
}  // namespace zv
