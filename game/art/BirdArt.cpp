/*
 * Paints the sprites of a flying game, each on a fresh canvas that MakeSprite turns into a named
 * sprite. Layers go from back to front: shadow or ink, then the lit part, then highlights, so the
 * order of the fills decides what stays visible. The methods share no state, only the pipe shading
 * and the cloud shape. Strips meant to repeat sideways keep their shapes clear of the side edges
 * or draw them again one width away.
 */
#include "game/art/BirdArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

namespace game::art {

namespace {

constexpr Color kPipe = Color::Hex(0x4CCB5E);

// x0 and x1 are canvas positions of the pipe's own edges, not fractions. The body passes 15 and 97
// and the cap 8 and 128, so on both the bright band falls a quarter of the way across, at 35.5 and
// 38.
Paint PipeShading(float x0, float x1) {
    return Paint::Linear({x0, 0}, {x1, 0},
                         {{0.0f, Cartoon::Darker(kPipe, 0.1f)},
                          {0.25f, Cartoon::Lighter(kPipe, 0.45f)},
                          {0.45f, kPipe},
                          {1.0f, Cartoon::Darker(kPipe, 0.3f)}});
}

// A puffy cloud: overlapping rounds on a flat base, `size` its width in pixels.
Shape Cloud(Vector2 centre, float size) {
    // The numbers below are laid out for a size of 200; a size of 100 gives k = 0.5 and halves
    // them all. The lowest round ends at 8 + 34 = 42, level with the rectangle's 4 + 38, so
    // nothing bulges below the flat base.
    const float k = size / 200.0f;
    return Shape::Circle({centre.x - 46 * k, centre.y + 6 * k}, 34 * k)
        .Union(Shape::Circle({centre.x + 4 * k, centre.y - 14 * k}, 50 * k))
        .Union(Shape::Circle({centre.x + 54 * k, centre.y + 8 * k}, 34 * k))
        .Union(Shape::RoundedRect(centre.x - 90 * k, centre.y + 4 * k, 180 * k, 38 * k, 19 * k));
}

}  // namespace

std::shared_ptr<zv::Sprite> BirdArt::Bird(bool wingUp) {
    PixelCanvas canvas(128, 112);
    const Shape body = Shape::Ellipse({60, 58}, {40, 34});
    const Shape tail = Shape::Polygon({{26, 50}, {8, 38}, {12, 62}}).Inflated(3);
    // Body and tail are joined before Bold so that one ink line runs round both, with no seam
    // where they meet.
    Cartoon::Bold(canvas, body.Union(tail), Palette::Yellow,
                  {.outline = 5, .shadowDrop = 4, .shadowBlur = 6});
    canvas.Fill(Shape::Ellipse({64, 74}, {24, 14}), Palette::Cream, {.clip = &body});
    const Shape beak = Shape::Polygon({{94, 52}, {118, 60}, {94, 70}}).Inflated(3);
    // Lit draws no outline, so the beak gets its ink by hand: the same shape, 4 pixels larger,
    // filled first. The eye and the wing do likewise.
    canvas.Fill(beak.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, beak, Palette::Orange, {.gloss = false});
    const Shape eye = Shape::Circle({80, 44}, 11);
    canvas.Fill(eye.Inflated(3), Palette::Ink);
    canvas.Fill(eye, Palette::White);
    canvas.Fill(Shape::Circle({84, 45}, 5.5f), Palette::Ink);
    canvas.Fill(Shape::Circle({82, 42}, 2), Palette::White);
    const zv::Vector2 joint = wingUp ? zv::Vector2{46, 34} : zv::Vector2{46, 70};
    // The ellipse is centred on `joint`, so the rotation tilts it in place; the raised or lowered
    // position comes from the joint itself.
    const Shape wing = Shape::Ellipse(joint, {21, 11}).Rotated(wingUp ? -40.0f : 30.0f, joint);
    canvas.Fill(wing.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, wing, Palette::Gold, {.gloss = false});
    canvas.Fill(Shape::Ellipse({72, 62}, {7, 4}), Palette::Pink.WithAlpha(0.6f), {.feather = 3});
    return MakeSprite(canvas, wingUp ? "bird_wing_up" : "bird_wing_down");
}

std::shared_ptr<zv::Sprite> BirdArt::PipeBody() {
    PixelCanvas canvas(112, 128);
    // The ink shows 5 pixels to the left and right of the shaded part (10 against 15, 102 against
    // 97) and not at the top or bottom. All rows of pixels are alike, so the pipe can change
    // height without looking stretched.
    canvas.Fill(Shape::Rect(10, 0, 92, 128), Palette::Ink);
    canvas.Fill(Shape::Rect(15, 0, 82, 128), PipeShading(15, 97));
    canvas.Fill(Shape::Rect(30, 0, 8, 128), Color(1, 1, 1, 0.35f));
    return MakeSprite(canvas, "pipe_body", {0, 8, 0, 8});
}

std::shared_ptr<zv::Sprite> BirdArt::PipeCap() {
    PixelCanvas canvas(136, 56);
    // The lip is 120 wide against the body's 82, and each is centred on its canvas. Lined up by
    // their centres, the lip overhangs by 19 on each side.
    const Shape lip = Shape::RoundedRect(8, 8, 120, 40, 10);
    canvas.Shadow(lip.Inflated(5), {0, 4}, 6, Palette::Shadow);
    canvas.Fill(lip.Inflated(5), Palette::Ink);
    canvas.Fill(lip, PipeShading(8, 128));
    canvas.Fill(Shape::RoundedRect(24, 12, 10, 32, 5), Color(1, 1, 1, 0.4f));
    return MakeSprite(canvas, "pipe_cap");
}

std::shared_ptr<zv::Sprite> BirdArt::Ground() {
    PixelCanvas canvas(256, 80);
    canvas.Fill(Shape::Rect(0, 16, 256, 64),
                Paint::Linear({0, 16}, {0, 80}, Color::Hex(0xF2D38B), Color::Hex(0xD9A95B)));
    // The grass ends at 18 and the earth begins at 16; the overlap of 2 leaves no gap between
    // them.
    canvas.Fill(Shape::Rect(0, 0, 256, 18), Palette::Green);
    // The tufts repeat every 32 pixels and the strip is eight times that, so the spacing carries
    // on across a join: from 240 to 272, which is 16 in the next copy.
    for (float x = 0; x <= 256; x += 32) canvas.Fill(Shape::Circle({x + 16, 18}, 9), Palette::Green);
    canvas.Fill(Shape::Rect(0, 0, 256, 4), Cartoon::Lighter(Palette::Green, 0.3f));
    for (float x = 0; x < 256; x += 64)
        canvas.Fill(Shape::Polygon({{x + 8, 40}, {x + 40, 40}, {x + 28, 72}, {x - 4, 72}}),
                    Color(1, 1, 1, 0.18f));
    return MakeSprite(canvas, "bird_ground");
}

std::shared_ptr<zv::Sprite> BirdArt::Wing(bool up) {
    PixelCanvas canvas(96, 64);
    const zv::Vector2 joint{84, 32};
    // Three feathers fanning out from the joint, raised or lowered.
    Shape wing = Shape::Ellipse({52, 32}, {34, 13});
    // The side feathers turn about the joint and not about their own centres; that is what makes
    // them fan out from it.
    wing = wing.Union(Shape::Ellipse({46, 40}, {30, 10}).Rotated(14.0f, joint));
    wing = wing.Union(Shape::Ellipse({42, 24}, {26, 9}).Rotated(-14.0f, joint));
    // The whole fan turns about the same joint, so that point stays put on the canvas when the two
    // poses are swapped.
    wing = wing.Rotated(up ? 40.0f : -22.0f, joint);
    canvas.Fill(wing.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, wing, Palette::White, {.gloss = false});
    // The quill has to use the same angles and the same joint as the wing, or it would drift off
    // the middle feather.
    canvas.Fill(Shape::Ellipse({60, 32}, {18, 4}).Rotated(up ? 40.0f : -22.0f, joint), Palette::Grey);
    auto sprite = MakeSprite(canvas, up ? "wing_up" : "wing_down");
    // The pivot is a fraction of the canvas: 84 / 96 = 0.875 across and 32 / 64 = 0.5 down. The 96
    // must follow the canvas width if that changes.
    sprite->pivot = {joint.x / 96.0f, 0.5f};
    return sprite;
}

std::shared_ptr<zv::Sprite> BirdArt::Clouds() {
    PixelCanvas canvas(512, 192);
    // No cloud touches the left or right edge, which lets the strip repeat. The first spans about
    // 24 to 196 and the last ends near 493 of 512; a cloud moved across an edge would be cut at
    // the join.
    const struct {
        zv::Vector2 centre;
        float size;
    } clouds[] = {{{110, 70}, 190}, {{330, 120}, 140}, {{450, 52}, 96}};
    for (const auto& c : clouds) {
        const Shape cloud = Cloud(c.centre, c.size);
        canvas.Fill(cloud.Translated({0, 8}), Color::Hex(0x3FA9E8, 0.35f), {.feather = 6});
        // The gradient roughly spans the cloud itself, whose top is 0.32 of the size above the
        // centre and whose base is 0.21 below it.
        canvas.Fill(cloud,
                    zv::Paint::Linear({0, c.centre.y - c.size * 0.3f}, {0, c.centre.y + c.size * 0.22f},
                                      Palette::White, Color::Hex(0xDDF3FF)));
    }
    return MakeSprite(canvas, "bird_clouds");
}

std::shared_ptr<zv::Sprite> BirdArt::Hills() {
    PixelCanvas canvas(512, 160);
    // Each hill is also drawn a width to the left and to the right, so copies join without a seam.
    const auto range = [](std::initializer_list<float> xs, float y, zv::Vector2 radii) {
        // Continuous ground under the humps. Without it the nearer range would have a hole between
        // 300 + 110 = 410 and the next copy's 597 - 110 = 487.
        Shape hills = Shape::Rect(0, y, 512, 160 - y);
        for (const float x : xs)
            for (const float copy : {x - 512.0f, x, x + 512.0f})
                hills = hills.Union(Shape::Ellipse({copy, y}, radii));
        return hills.Intersect(Shape::Rect(0, 0, 512, 160));
    };
    // The hill at 0 reaches from -120 to 120. Its copy at 512 supplies the left half, from 392 to
    // the right edge, so the two halves meet at the join.
    canvas.Fill(range({0.0f, 170.0f, 340.0f}, 130, {120, 90}), Color::Hex(0x8FDDB0));
    canvas.Fill(range({85.0f, 300.0f}, 150, {110, 60}), Color::Hex(0x5FCB88));
    // These gleams need no copies: with a radius of 22 they stay between 38 and 422, well away
    // from the edges.
    for (const float x : {60.0f, 230.0f, 400.0f})
        canvas.Fill(Shape::Ellipse({x, 118}, {22, 8}), Color(1, 1, 1, 0.25f), {.feather = 4});
    return MakeSprite(canvas, "bird_hills");
}

}  // namespace game::art
