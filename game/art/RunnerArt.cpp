/*
 * Paints the runner's cars and its two ground tiles, each on a fresh canvas from back to front.
 * The tiles are drawn so that their left and right edges meet: the road's patterns repeat with
 * periods that divide its width, and the earth's stones stay clear of the sides.
 */
#include "game/art/RunnerArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>

namespace game::art {

namespace {

// Each disc covers the middle of the one before, so the radii must shrink; 24 against 19 leaves a
// five-pixel ink rim.
void Wheel(PixelCanvas& canvas, Vector2 c) {
    canvas.Fill(Shape::Circle(c, 24), Palette::Ink);
    canvas.Fill(Shape::Circle(c, 19), Palette::Charcoal);
    canvas.Fill(Shape::Circle(c, 10), Palette::Grey);
    canvas.Fill(Shape::Circle(c, 4), Palette::GreyDark);
}

}  // namespace

std::shared_ptr<zv::Sprite> RunnerArt::Car(int color) {
    static constexpr Color kBodies[kCarColors] = {Palette::Red, Palette::Blue, Palette::Yellow,
                                                  Palette::Green};
    // Other numbers wrap around: 5 gives blue and -1 gives green.
    const Color body = kBodies[((color % kCarColors) + kCarColors) % kCarColors];
    PixelCanvas canvas(256, 144);
    const Shape cabin = Shape::Polygon({{70, 70}, {96, 26}, {170, 26}, {204, 70}}).Inflated(8);
    // The cabin's base at y = 70 lies inside the hull, which starts at 62, so the union gets one
    // outline with no line between them.
    const Shape hull = Shape::RoundedRect(16, 62, 224, 50, 22).Union(cabin);
    // This flat shadow ends at y = 136, where the wheels touch the ground. It stands in for the
    // body's own shadow, which is set to zero below.
    canvas.Shadow(Shape::Ellipse({128, 128}, {110, 8}), {0, 0}, 8, Palette::Shadow);
    Cartoon::Bold(canvas, hull, body, {.outline = 5, .shadowDrop = 0, .shadowBlur = 0});
    // Windows, split by the pillar.
    const Shape glass = Shape::Polygon({{84, 68}, {104, 36}, {164, 36}, {190, 68}});
    canvas.Fill(glass.Inflated(3), Palette::Ink);
    canvas.Fill(glass, zv::Paint::Linear({0, 36}, {0, 68}, Color::Hex(0xCFF2FF), Palette::Sky));
    canvas.Fill(Shape::Rect(134, 30, 6, 42), Palette::Ink);
    // The glare is clipped to the glass so it cannot spill onto the body.
    canvas.Fill(Shape::Polygon({{110, 40}, {122, 40}, {104, 64}, {94, 64}}), Color(1, 1, 1, 0.6f),
                {.clip = &glass});
    // Door line, lights and bumpers.
    canvas.Fill(Shape::Rect(136, 72, 3, 34), Cartoon::Darker(body, 0.35f));
    canvas.Fill(Shape::RoundedRect(224, 74, 14, 12, 5), Palette::Yellow);
    canvas.Fill(Shape::RoundedRect(18, 74, 12, 12, 5), Palette::Red);
    canvas.Fill(Shape::RoundedRect(10, 100, 40, 10, 5).Union(Shape::RoundedRect(206, 100, 40, 10, 5)),
                Palette::Grey);
    // The wheels come last because they overlap both the hull and the bumpers.
    Wheel(canvas, {68, 112});
    Wheel(canvas, {188, 112});
    return MakeSprite(canvas, "car_" + std::to_string(color));
}

std::shared_ptr<zv::Sprite> RunnerArt::Road() {
    PixelCanvas canvas(256, 96);
    canvas.Fill(Shape::Rect(0, 0, 256, 22), Palette::Green);
    // The loop includes x = 256 so that half a circle at each side joins into a whole one. The
    // asphalt and ink line cover the lower parts.
    for (float x = 0; x <= 256; x += 32) canvas.Fill(Shape::Circle({x, 22}, 10), Palette::Green);
    canvas.Fill(Shape::Rect(0, 26, 256, 70),
                zv::Paint::Linear({0, 26}, {0, 96}, Color::Hex(0x5A5A72), Color::Hex(0x41415A)));
    canvas.Fill(Shape::Rect(0, 24, 256, 6), Palette::Ink);
    // Kerb stones and lane dashes with a period that divides the width, so pieces tile.
    for (float x = 0; x < 256; x += 64) canvas.Fill(Shape::Rect(x, 30, 32, 8), Palette::White);
    // White fills every second stone, while this outline goes round each one.
    for (float x = 0; x < 256; x += 32)
        canvas.Fill(Shape::Rect(x, 30, 32, 8).Border(1), Palette::Ink.WithAlpha(0.4f));
    // Dashes cover 16 to 80 and 144 to 208. The gap across the join is 48 + 16 = 64, the same as
    // inside the tile.
    for (float x = 16; x < 256; x += 128) canvas.Fill(Shape::RoundedRect(x, 60, 64, 8, 4), Palette::Yellow);
    return MakeSprite(canvas, "road");
}

std::shared_ptr<zv::Sprite> RunnerArt::Earth() {
    PixelCanvas canvas(256, 192);
    canvas.Fill(Shape::Rect(0, 0, 256, 192),
                zv::Paint::Linear({0, 0}, {0, 192}, Color::Hex(0x8A5A3C), Color::Hex(0x5E3B2A)));
    // The same colour the road's gradient ends with, so the two pieces meet without a visible
    // line.
    canvas.Fill(Shape::Rect(0, 0, 256, 10), Color::Hex(0x41415A));
    canvas.Fill(Shape::Rect(0, 10, 256, 5), Palette::Ink.WithAlpha(0.35f));
    // Stones well inside the tile, so copies join without a seam.
    const struct {
        Vector2 centre;
        Vector2 radii;
    } stones[] = {{{34, 60}, {14, 9}},    {{98, 120}, {18, 11}}, {{160, 52}, {10, 7}},
                  {{214, 140}, {16, 10}}, {{60, 168}, {11, 7}},  {{180, 96}, {8, 6}}};
    for (const auto& stone : stones) {
        const Shape pebble = Shape::Ellipse(stone.centre, stone.radii);
        canvas.Fill(pebble.Inflated(3), Color::Hex(0x4A2E20));
        canvas.Fill(pebble, Color::Hex(0xA77C5C));
        // The highlight moves up and left in proportion to the stone: radii 14 by 9 shift it by
        // 4.2 and 3.15.
        canvas.Fill(Shape::Ellipse(stone.centre - Vector2{stone.radii.x * 0.3f, stone.radii.y * 0.35f},
                                   stone.radii * 0.35f),
                    Color(1, 1, 1, 0.3f));
    }
    return MakeSprite(canvas, "runner_earth");
}

}  // namespace game::art
