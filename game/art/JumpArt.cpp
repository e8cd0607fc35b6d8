/*
 * Paints the jump game's sprites in code, one picture per call. Each painting method fills shapes
 * onto its own fresh canvas from back to front, so the order of the fills decides what covers
 * what, and then hands the canvas to MakeSprite with a name. Half is the exception: it paints
 * nothing and narrows a copy of a finished sprite to one side. No state is kept here between
 * calls.
 */
#include "game/art/JumpArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtGrid.h"
#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>
#include <vector>

namespace game::art {

std::shared_ptr<zv::Sprite> JumpArt::Platform(PlatformKind kind) {
    PixelCanvas canvas(192, 56);
    // The slab covers x 10 to 182 and y 12 to 42, which leaves a margin on the canvas for the
    // outline and the dropped shadow.
    const Shape slab = Shape::RoundedRect(10, 12, 172, 30, 15);
    const char* name = "platform_normal";
    if (kind == PlatformKind::Normal) {
        Cartoon::Bold(canvas, slab, Palette::Brown,
                      {.outline = 4, .shadowDrop = 4, .shadowBlur = 6, .gloss = false});
        // A grass top with a scalloped edge.
        Shape grass = Shape::RoundedRect(10, 12, 172, 14, 7);
        // Ten circles sit on the strip's lower edge at y 26, from x 22 to 166, and hang down to y
        // 32.
        for (float x = 22; x < 180; x += 16) grass = grass.Union(Shape::Circle({x, 26}, 6));
        // The strip's corners are rounder than square but tighter than the slab's (7 against 15),
        // so without the clip the grass would stick out at both ends.
        canvas.Fill(grass, Palette::Green, {.clip = &slab});
        canvas.Fill(Shape::RoundedRect(22, 15, 148, 4, 2), Color(1, 1, 1, 0.45f));
    } else if (kind == PlatformKind::Moving) {
        name = "platform_moving";
        Cartoon::Bold(canvas, slab, Palette::Sky,
                      {.outline = 4, .shadowDrop = 4, .shadowBlur = 6, .gloss = false});
        for (float s : {-1.0f, 1.0f}) {
            // The arrowheads sit at x 40 and 152. Multiplying by s mirrors them, so the tips point
            // outwards, to x 30 and 162.
            const float x = 96 + s * 56;
            canvas.Fill(Shape::Polygon({{x + s * 10, 27}, {x - s * 4, 19}, {x - s * 4, 35}}).Inflated(1.5f),
                        Palette::White);
        }
        canvas.Fill(Shape::Circle({96, 27}, 4), Palette::White);
    } else {
        name = "platform_breaking";
        Cartoon::Bold(canvas, slab, Color::Hex(0xD9935A),
                      {.outline = 4, .shadowDrop = 4, .shadowBlur = 6, .gloss = false});
        // This crack crosses the whole slab and ends at x 96, where Half divides a picture 192
        // wide; the other two stop inside the wood.
        canvas.Fill(Shape::Polyline({{84, 12}, {92, 24}, {86, 31}, {96, 42}}, 3), Palette::Ink);
        canvas.Fill(Shape::Polyline({{130, 12}, {124, 22}, {133, 30}}, 2.5f), Palette::Ink);
        canvas.Fill(Shape::Polyline({{50, 42}, {56, 34}, {52, 28}}, 2.5f), Palette::Ink);
    }
    return MakeSprite(canvas, name);
}

std::shared_ptr<zv::Sprite> JumpArt::Enemy() {
    PixelCanvas canvas(160, 128);
    const ArtGrid g{{80, 66}, 34};
    // The wings go on before the body, which hides their inner ends: they start 0.6 units from the
    // centre, inside the body's radius of 1.
    for (float s : {-1.0f, 1.0f}) {
        const Shape wing = g.Poly({{s * 0.6f, -0.3f},
                                   {s * 2.1f, -0.9f},
                                   {s * 1.9f, -0.2f},
                                   {s * 2.15f, 0.25f},
                                   {s * 1.55f, 0.05f},
                                   {s * 1.3f, 0.45f},
                                   {s * 0.7f, 0.3f}});
        canvas.Fill(wing.Inflated(4), Palette::Ink);
        canvas.Fill(wing, Cartoon::Darker(Palette::Purple, 0.2f));
    }
    const Shape body =
        g.Circle(0, 0, 1)
            .SmoothUnion(g.Poly({{-0.5f, -0.7f}, {-0.35f, -1.35f}, {-0.05f, -0.85f}}), g.L(0.2f))
            .SmoothUnion(g.Poly({{0.5f, -0.7f}, {0.35f, -1.35f}, {0.05f, -0.85f}}), g.L(0.2f));
    Cartoon::Bold(canvas, body, Palette::Purple, {.outline = 4, .shadowDrop = 4, .shadowBlur = 6});
    for (float s : {-1.0f, 1.0f}) {
        const Shape eye = g.Ellipse(s * 0.36f, -0.08f, 0.24f, 0.26f);
        canvas.Fill(eye.Inflated(3), Palette::Ink);
        canvas.Fill(eye, Palette::Yellow);
        canvas.Fill(g.Ellipse(s * 0.33f, -0.02f, 0.08f, 0.14f), Palette::Ink);
        // The brow's outer end is higher than its inner end, which gives the frown.
        canvas.Fill(g.Line({{s * 0.62f, -0.42f}, {s * 0.12f, -0.26f}}, 0.12f), Palette::Ink);
    }
    // The box cuts the ellipse off above 0.42, so the mouth has a flat upper edge for the teeth to
    // hang from.
    const Shape mouth = g.Ellipse(0, 0.45f, 0.42f, 0.22f).Intersect(g.Box(-0.5f, 0.42f, 1, 0.4f, 0));
    canvas.Fill(mouth.Inflated(2.5f), Palette::Ink);
    canvas.Fill(mouth, Color::Hex(0x7A1F3D));
    for (float x : {-0.22f, 0.22f})
        canvas.Fill(g.Poly({{x - 0.09f, 0.43f}, {x + 0.09f, 0.43f}, {x, 0.6f}}), Palette::White);
    return MakeSprite(canvas, "jump_enemy");
}

std::shared_ptr<zv::Sprite> JumpArt::Shot() {
    PixelCanvas canvas(40, 40);
    // The glow's outer colour has zero alpha, so it fades out at radius 18 without a visible rim.
    canvas.Fill(Shape::Circle({20, 20}, 18),
                zv::Paint::Radial({20, 20}, 18, Color::Hex(0xFF8A2B, 0.9f), Color::Hex(0xFF4D5E, 0)));
    canvas.Fill(Shape::Circle({20, 20}, 9).Inflated(2.5f), Palette::Ink);
    canvas.Fill(Shape::Circle({20, 20}, 9), Palette::Red);
    canvas.Fill(Shape::Circle({17, 17}, 3.5f), Palette::Yellow);
    return MakeSprite(canvas, "jump_shot");
}

std::shared_ptr<zv::Sprite> JumpArt::Trampoline() {
    PixelCanvas canvas(100, 76);
    // A zigzag coil under a round pad.
    std::vector<zv::Vector2> coil;
    // Seven points alternate between x 30 and 70 while y climbs from 66 to 27. Both ends are
    // covered later, by the base and by the red pad, so those must be painted after the coil.
    for (int i = 0; i <= 6; ++i)
        coil.push_back({i % 2 == 0 ? 30.0f : 70.0f, 66.0f - static_cast<float>(i) * 6.5f});
    canvas.Fill(Shape::Polyline(coil, 12), Palette::Ink);
    canvas.Fill(Shape::Polyline(coil, 6), Palette::Grey);
    canvas.Fill(Shape::RoundedRect(20, 62, 60, 10, 5).Inflated(3), Palette::Ink);
    canvas.Fill(Shape::RoundedRect(20, 62, 60, 10, 5), Palette::GreyDark);
    Cartoon::Bold(canvas, Shape::RoundedRect(8, 8, 84, 22, 11), Palette::Red,
                  {.outline = 4, .shadowDrop = 3, .shadowBlur = 4});
    return MakeSprite(canvas, "jump_trampoline");
}

std::shared_ptr<zv::Sprite> JumpArt::Cloud(int variant) {
    PixelCanvas canvas(320, 150);
    // Only the parity of the variant counts: 0 and 2 give the same shape and the same name. An odd
    // one raises the left puff by 12 and lowers the middle one by 12.
    const float lift = variant % 2 == 0 ? 0.0f : 12.0f;
    // The puffs are merged into one shape before filling, because separate translucent fills would
    // show brighter where they overlap.
    const Shape cloud = Shape::RoundedRect(30, 80, 260, 50, 25)
                            .SmoothUnion(Shape::Circle({110, 80 - lift}, 48), 18)
                            .SmoothUnion(Shape::Circle({190, 66 + lift}, 58), 18)
                            .SmoothUnion(Shape::Circle({250, 92}, 34), 14);
    canvas.Fill(cloud, Color(1, 1, 1, 0.55f));
    canvas.Fill(cloud.Inflated(-10).Translated({-4, -6}), Color(1, 1, 1, 0.35f));
    return MakeSprite(canvas, "jump_cloud_" + std::to_string(variant % 2));
}

std::shared_ptr<zv::Sprite> JumpArt::Half(const zv::Sprite& whole, bool right) {
    auto half = std::make_shared<zv::Sprite>(whole);
    half->width = whole.width / 2;
    // Measured from the right edge: a platform 192 wide at x 0 gives a left half at 0 and a right
    // half at 96, each 96 wide.
    half->x = whole.x + (right ? whole.width - half->width : 0);
    half->pivot = {right ? 1.0f : 0.0f, 0.5f};
    half->name = whole.name + (right ? "_right" : "_left");
    return half;
}

}  // namespace game::art
