/*
 * Paints a loaf and the things around it as separate sprites that can be laid over one another.
 * The box's walls and lid come from shared helpers, so the open box matches the closed one and the
 * loose lid matches the fitted one. Each method works on its own canvas from back to front and
 * keeps nothing between calls.
 */
#include "game/art/BreadArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

namespace game::art {
namespace {

constexpr Color kCrust = Color::Hex(0xC9772E);
constexpr Color kCrustLight = Color::Hex(0xF2B45A);
constexpr Color kScore = Color::Hex(0xFFE0A0);
constexpr Color kGlass = Color::Hex(0xBFE8FF, 0.28f);
constexpr Color kFrame = Color::Hex(0x8FA3C8);

// The box's walls: a glass front in a metal frame, `top` pixels down to the plate.
void PaintWalls(PixelCanvas& canvas, float top) {
    // The bottom stays at 300 whatever `top` is, so a larger `top` makes the glass shorter and
    // does not move it down; 70 gives a height of 230.
    const Shape glass = Shape::RoundedRect(34, top, 312, 300 - top, 18);
    canvas.Fill(glass.Inflated(6), Palette::Ink);
    canvas.Fill(glass, kGlass);
    canvas.Fill(glass.Border(8), kFrame);
    // Two streaks of light across the glass.
    canvas.Fill(Shape::Line({80, top + 30}, {130, top + 150}, 14), Color(1, 1, 1, 0.45f), {.clip = &glass});
    canvas.Fill(Shape::Line({120, top + 30}, {150, top + 100}, 6), Color(1, 1, 1, 0.35f), {.clip = &glass});
}

// (x, y) is the corner of the flat slab, not of the whole lid: the handle rises 26 above it and
// sinks 6 into it. The handle is centred, since 110 + 30 is half of 280.
Shape LidShape(float x, float y) {
    return Shape::RoundedRect(x, y, 280, 40, 14).Union(Shape::RoundedRect(x + 110, y - 26, 60, 32, 12));
}

}  // namespace

std::shared_ptr<zv::Sprite> BreadArt::Loaf() {
    PixelCanvas canvas(320, 220);
    const Shape loaf = Shape::Ellipse({160, 118}, {138, 82}).Union(Shape::RoundedRect(24, 118, 272, 70, 34));
    Cartoon::Bold(canvas, loaf, kCrust, {.outline = 6, .shadowDrop = 6, .shadowBlur = 10});
    const Shape top = Shape::Ellipse({160, 100}, {112, 56});
    // The gradient covers exactly the ellipse's height, 100 - 56 to 100 + 56. It fades to the
    // crust colour at zero alpha, so the lower edge of the ellipse does not show.
    canvas.Fill(top, Paint::Linear({0, 44}, {0, 156}, kCrustLight, kCrust.WithAlpha(0.0f)), {.clip = &loaf});
    // The baker's cuts across the top.
    for (float x : {96.0f, 150.0f, 204.0f})
        canvas.Fill(Shape::Line({x - 18, 112}, {x + 18, 66}, 13).Inflated(2), kCrust, {.clip = &loaf});
    // The pale strokes are shorter and narrower than the crust-coloured ones beneath, 9 wide
    // against 13 + 2 * 2 = 17, which leaves a rim round each cut. Both loops need the same three x
    // values.
    for (float x : {96.0f, 150.0f, 204.0f})
        canvas.Fill(Shape::Line({x - 16, 110}, {x + 16, 68}, 9), kScore, {.clip = &loaf});
    // Bold has already put a shine on the bare loaf; this one lies over the paler top and the cuts
    // painted since.
    Cartoon::Gloss(canvas, loaf, 0.35f);
    return MakeSprite(canvas, "bread_loaf");
}

std::shared_ptr<zv::Sprite> BreadArt::Plate() {
    PixelCanvas canvas(360, 90);
    const Shape plate = Shape::Ellipse({180, 44}, {164, 30});
    Cartoon::Bold(canvas, plate, Palette::Cream,
                  {.outline = 5, .shadowDrop = 5, .shadowBlur = 8, .gloss = false});
    // The well sits 4 pixels higher than the plate's centre, so the near rim looks deeper than the
    // far one.
    canvas.Fill(Shape::Ellipse({180, 40}, {118, 16}), Color::Hex(0xE8DCC8));
    return MakeSprite(canvas, "bread_plate");
}

std::shared_ptr<zv::Sprite> BreadArt::BreadBox(bool open) {
    PixelCanvas canvas(380, 320);
    PaintWalls(canvas, 70);
    // Both forms share the canvas size and the walls, so swapping the sprites does not shift the
    // box.
    if (!open) {
        // The lid spans 50 to 330 and the glass 34 to 346, both centred on 190. It reaches down to
        // 88 and so hides the top edge of the glass at 70.
        const Shape lid = LidShape(50, 48);
        Cartoon::Bold(canvas, lid, kFrame, {.outline = 5, .shadowDrop = 3, .shadowBlur = 6});
        // The padlock of the "ultra-reliable" protection.
        const Shape shackle =
            Shape::Circle({190, 190}, 34).Border(12).Subtract(Shape::Rect(140, 190, 100, 60));
        canvas.Fill(shackle.Inflated(4), Palette::Ink);
        canvas.Fill(shackle, Palette::GreyDark);
        // The shackle is a ring cut off at 190. The body starts at 188 and is painted afterwards,
        // which hides the two cut ends.
        const Shape body = Shape::RoundedRect(146, 188, 88, 72, 14);
        Cartoon::Bold(canvas, body, Palette::Gold, {.outline = 5, .shadowDrop = 4, .shadowBlur = 6});
        canvas.Fill(Shape::Circle({190, 216}, 9).Union(Shape::Rect(186, 216, 8, 24)), Palette::Ink);
    }
    return MakeSprite(canvas, open ? "bread_box_open" : "bread_box");
}

std::shared_ptr<zv::Sprite> BreadArt::BreadBoxLid() {
    PixelCanvas canvas(300, 90);
    // With y at 40 the handle's top is at 14, which leaves room for the outline of 5 above it.
    const Shape lid = LidShape(10, 40);
    Cartoon::Bold(canvas, lid, kFrame, {.outline = 5, .shadowDrop = 4, .shadowBlur = 6});
    return MakeSprite(canvas, "bread_box_lid");
}

std::shared_ptr<zv::Sprite> BreadArt::Crumb() {
    PixelCanvas canvas(32, 32);
    const Shape crumb = Shape::Polygon({{6, 12}, {16, 4}, {27, 10}, {26, 24}, {14, 28}, {5, 22}});
    canvas.Fill(crumb.Inflated(2), Palette::Ink.WithAlpha(0.7f));
    canvas.Fill(crumb, kCrustLight);
    return MakeSprite(canvas, "bread_crumb");
}

}  // namespace game::art
