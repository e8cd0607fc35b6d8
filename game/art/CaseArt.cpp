/*
 * Paints a chest in two states from one set of measurements and a colour theme. Closed and Open
 * both begin with Outline, whose ink covers the whole silhouette, and then paint the parts inside
 * it. Open slips its light in between lid and body, so the body hides the lower part of the glow.
 * The lock comes after lid, body and bands because it lies across them.
 */
#include "game/art/CaseArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>

namespace game::art {

namespace {

struct Theme {
    // Becomes part of the sprite's name, so it has to differ between themes.
    const char* name;
    Color body;
    Color metal;
};

Theme ThemeOf(CaseColor c) {
    switch (c) {
        case CaseColor::Blue:
            return {"blue", Palette::Blue, Palette::Gold};
        case CaseColor::Green:
            return {"green", Palette::Green, Palette::Gold};
        case CaseColor::Purple:
            return {"purple", Palette::Purple, Palette::Gold};
        case CaseColor::Gold:
            return {"gold", Palette::Orange, Palette::Yellow};
        case CaseColor::Red:
            return {"red", Palette::Red, Palette::Gold};
        case CaseColor::Black:
            return {"black", Palette::Charcoal, Palette::Grey};
        case CaseColor::Aqua:
            return {"aqua", Palette::Teal, Palette::White};
        case CaseColor::Pink:
            return {"pink", Palette::Pink, Palette::Gold};
    }
    // Reached only by a value outside the enum, which then gets the blue theme.
    return {"blue", Palette::Blue, Palette::Gold};
}

// The chest's frame on the 256-pixel canvas: 176 wide, 102 high and centred on x = 128. Lid,
// bands, planks and opening are placed from these values, but the lock and the sparkles have fixed
// positions and must be moved by hand.
constexpr float kLeft = 40, kRight = 216, kBodyTop = 120, kBodyBottom = 222;

Shape Body() {
    return Shape::RoundedRect(kLeft, kBodyTop, kRight - kLeft, kBodyBottom - kBodyTop, 16);
}
// The lid as it sits closed: a rounded dome over the body.
Shape Lid() {
    // The lid overhangs the body by 6 on each side. The second, squarer box gives the dome a
    // straight lower edge and ends at 128, 8 pixels below the body's top, so the closed lid
    // overlaps it.
    return Shape::RoundedRect(kLeft - 6, 66, kRight - kLeft + 12, 62, 34)
        .Union(Shape::RoundedRect(kLeft - 6, 100, kRight - kLeft + 12, 28, 8));
}

void Bands(PixelCanvas& canvas, const Shape& part, Color metal) {
    // The bands mirror each other about the middle: 70 to 90 is 30 from the left side, 166 to 186
    // is 30 from the right.
    for (float x : {kLeft + 30, kRight - 50}) {
        // Tall enough to cross lid and body alike; the clip trims it to the part. Since the x
        // values are the same for both, the bands line up where the parts meet.
        const Shape band = Shape::Rect(x, 40, 20, 200);
        canvas.Fill(band.Inflated(2.5f), Palette::Ink, {.clip = &part});
        canvas.Fill(
            band,
            Paint::Linear({x, 0}, {x + 20, 0}, Cartoon::Lighter(metal, 0.3f), Cartoon::Darker(metal, 0.15f)),
            {.clip = &part});
    }
}

void PaintBody(PixelCanvas& canvas, const Theme& t) {
    const Shape body = Body();
    // A little darker than the lid, which takes the theme colour as it is.
    Cartoon::Lit(canvas, body, Cartoon::Darker(t.body, 0.08f), {.gloss = false});
    // Planks.
    for (float y : {kBodyTop + 34, kBodyTop + 68})
        canvas.Fill(Shape::Rect(kLeft, y, kRight - kLeft, 3), Cartoon::Darker(t.body, 0.3f), {.clip = &body});
    Bands(canvas, body, t.metal);
}

void PaintLock(PixelCanvas& canvas, const Theme& t, bool open) {
    // Opening moves the plate and the keyhole down by the same 10 pixels, 104 to 114 here and 118
    // to 128 below, so the hole keeps its place on the plate.
    const Shape plate = Shape::RoundedRect(110, open ? 114 : 104, 36, 42, 10);
    canvas.Fill(plate.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, plate, t.metal, {.gloss = false});
    const float y = open ? 128 : 118;
    const Shape hole = Shape::Circle({128, y}, 5.5f).Union(Shape::RoundedRect(125, y, 6, 14, 2));
    canvas.Fill(hole, Palette::Ink);
}

// Takes the union of the parts, so one rim runs round the chest and none is drawn where they meet.
// It must run before the parts, as its ink fills the whole shape.
void Outline(PixelCanvas& canvas, const Shape& whole) {
    const Shape rim = whole.Inflated(6).Baked(22);  // read twice, over a wide soft edge
    canvas.Shadow(rim, {0, 8}, 12, Palette::Shadow);
    canvas.Fill(rim, Palette::Ink);
}

}  // namespace

std::shared_ptr<zv::Sprite> CaseArt::Closed(CaseColor color) {
    const Theme t = ThemeOf(color);
    PixelCanvas canvas(256, 256);
    const Shape body = Body(), lid = Lid();
    Outline(canvas, body.Union(lid));
    PaintBody(canvas, t);
    Cartoon::Lit(canvas, lid, t.body, {.lip = 8});
    // A dark line just above the lid's lower edge at 128, clipped so that it follows the lid's
    // sides.
    canvas.Fill(Shape::Rect(kLeft - 6, 122, kRight - kLeft + 12, 5), Palette::Ink, {.clip = &lid});
    Bands(canvas, lid, t.metal);
    PaintLock(canvas, t, false);
    return MakeSprite(canvas, std::string("case_") + t.name + "_closed");
}

std::shared_ptr<zv::Sprite> CaseArt::Open(CaseColor color) {
    const Theme t = ThemeOf(color);
    PixelCanvas canvas(256, 256);
    // The lid, thrown back: its inside faces us, standing above the body.
    const Shape lid =
        Shape::Polygon(
            {{kLeft - 4, kBodyTop + 4}, {kRight + 4, kBodyTop + 4}, {kRight - 10, 44}, {kLeft + 10, 44}})
            .Inflated(6)
            .Baked(12);
    const Shape body = Body();
    Outline(canvas, body.Union(lid));
    const Shape::Bounds lb = lid.bounds();
    canvas.Fill(lid, Paint::Linear({0, lb.minY}, {0, lb.maxY}, Cartoon::Darker(t.body, 0.35f),
                                   Cartoon::Darker(t.body, 0.15f)));
    // Shrinking by 10 and keeping only the border draws a thin frame inside the lid's edge.
    canvas.Fill(lid.Inflated(-10).Border(4), Cartoon::Darker(t.body, 0.45f));
    Bands(canvas, lid, Cartoon::Darker(t.metal, 0.2f));
    // Light pouring out over the lid, then the glowing opening.
    const Vector2 mouth{128, kBodyTop + 4};
    // A fan of rays: the upper half of a sunburst.
    const Shape rays = Shape::Sunburst(mouth, 150, 22, 0.4f, 90).Intersect(Shape::Rect(0, 0, 256, mouth.y));
    // Added to what is beneath, so the rays brighten the lid and do not cover it. They fade to
    // nothing at the top of the canvas.
    canvas.Fill(rays,
                Paint::Linear({0, mouth.y}, {0, 0}, Color::Hex(0xFFF3A0, 0.45f), Color::Hex(0xFFF3A0, 0.0f)),
                {.blend = zv::BlendMode::Add, .feather = 5});
    canvas.Fill(Shape::Circle(mouth, 80),
                Paint::Radial(mouth, 80, Color::Hex(0xFFF8D0, 0.55f), Color::Hex(0xFFE066, 0.0f)),
                {.blend = zv::BlendMode::Add});
    // Painted after the glow, a circle of radius 80 round the mouth, so its lower half disappears
    // behind the body and the light seems to come from inside.
    PaintBody(canvas, t);
    // The slot straddles the body's top edge, from 114 to 134, and the gradient below uses the
    // same two heights.
    const Shape opening = Shape::RoundedRect(kLeft + 6, kBodyTop - 6, kRight - kLeft - 12, 20, 10);
    canvas.Fill(opening.Inflated(4), Palette::Ink);
    canvas.Fill(opening, Paint::Linear({0, kBodyTop - 6}, {0, kBodyTop + 14}, Color::Hex(0xFFFDF0),
                                       Color::Hex(0xFFD24A)));
    PaintLock(canvas, t, true);
    for (auto [p, r] : {std::pair<Vector2, float>{{78, 58}, 12},
                        {{182, 40}, 15},
                        {{128, 20}, 10},
                        {{52, 100}, 8},
                        {{206, 92}, 9}}) {
        // Each sparkle is drawn twice: a faint, blurred star 1.6 times as large for the halo, then
        // the sharp white one on top.
        canvas.Fill(Shape::Star(p, 4, r * 1.6f, r * 0.4f), Color(1, 1, 0.8f, 0.35f), {.feather = 4});
        canvas.Fill(Shape::Star(p, 4, r, r * 0.25f), Palette::White);
    }
    return MakeSprite(canvas, std::string("case_") + t.name + "_open");
}

}  // namespace game::art
