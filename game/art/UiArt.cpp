/*
 * Draws the interface sprites in code. A function paints its own canvas from back to front, then
 * passes it to MakeSprite with a name and, for pieces meant to stretch, four border widths in the
 * order left, bottom, right, top. Geometry and borders belong together: a corner or shine that
 * reaches past its border would be stretched. Coordinates are canvas pixels with y growing
 * downwards. Nothing is kept between calls, so the canvas is painted anew each time.
 */
#include "game/art/UiArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <cmath>
#include <string>

namespace game::art {

namespace {

// Ink width in pixels around a shape. The canvas must leave room for it, as in Button, where the
// face starts at x = 8 and its ink at 3.
constexpr float kOutline = 5.0f;

// The return after the switch serves a value outside the enumerators; having no default label lets
// the compiler warn when a new colour is not handled.
Color BodyOf(ButtonColor c) {
    switch (c) {
        case ButtonColor::Blue:
            return Palette::Blue;
        case ButtonColor::Green:
            return Palette::Green;
        case ButtonColor::Orange:
            return Palette::Orange;
        case ButtonColor::Red:
            return Palette::Red;
        case ButtonColor::Yellow:
            return Palette::Yellow;
        case ButtonColor::Purple:
            return Palette::Purple;
        case ButtonColor::Grey:
            return Palette::Grey;
    }
    return Palette::Blue;
}

const char* NameOf(ButtonColor c) {
    switch (c) {
        case ButtonColor::Blue:
            return "blue";
        case ButtonColor::Green:
            return "green";
        case ButtonColor::Orange:
            return "orange";
        case ButtonColor::Red:
            return "red";
        case ButtonColor::Yellow:
            return "yellow";
        case ButtonColor::Purple:
            return "purple";
        case ButtonColor::Grey:
            return "grey";
    }
    return "blue";
}

// The face of a push button resting on a ledge `depth` pixels deep; `face` is the face's outline.
void PushButton(PixelCanvas& canvas, const Shape& face, float depth, Color body) {
    const Shape ledge = face.Translated({0, depth});
    // Outline and shadow use the union of face and ledge, so ink surrounds the button as one body
    // and no line parts the two.
    const Shape whole = face.Union(ledge);
    canvas.Shadow(whole.Inflated(kOutline), {0, 5}, 9, Palette::Shadow);
    canvas.Fill(whole.Inflated(kOutline), Palette::Ink);
    canvas.Fill(ledge, Cartoon::Darker(body, 0.32f));
    const Shape::Bounds b = face.bounds();
    canvas.Fill(face, Paint::Linear({0, b.minY}, {0, b.maxY}, Cartoon::Lighter(body, 0.22f), body));
    // A thin light rim along the top edge and a darker one along the bottom of the face.
    canvas.Fill(face.Subtract(face.Translated({0, 3})), Color(1, 1, 1, 0.35f));
    // Removing a copy of the face shifted up by 3 leaves a strip along the bottom, up to 3 pixels
    // deep.
    canvas.Fill(face.Subtract(face.Translated({0, -3})), Cartoon::Darker(body, 0.12f));
}

}  // namespace

std::shared_ptr<zv::Sprite> UiArt::Button(ButtonColor color) {
    PixelCanvas canvas(120, 120);
    // With a radius of 26 the face's lower corners begin at y = 69, 51 pixels above the canvas
    // bottom, just inside the bottom border of 52. The left curves end at x = 34, inside 40.
    const Shape face = Shape::RoundedRect(8, 7, 104, 88, 26);
    const Color body = BodyOf(color);
    PushButton(canvas, face, 9, body);
    // Shine band: its rounded ends sit in the corner columns, so it slices cleanly.
    const Shape shine = Shape::RoundedRect(20, 13, 80, 18, 9);
    canvas.Fill(shine, Paint::Linear({0, 13}, {0, 31}, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.12f)),
                {.clip = &face});
    // The bottom border holds the whole of the lower corners, so a tall button keeps them round.
    return MakeSprite(canvas, std::string("button_") + NameOf(color), {40, 52, 40, 38});
}

std::shared_ptr<zv::Sprite> UiArt::RoundButton(ButtonColor color) {
    PixelCanvas canvas(112, 112);
    // Centred above the canvas middle: ledge and ink reach down to y = 104, which leaves 8 rows
    // for the shadow.
    const Shape face = Shape::Circle({56, 50}, 42);
    const Color body = BodyOf(color);
    PushButton(canvas, face, 7, body);
    Cartoon::Gloss(canvas, face, 0.5f);
    return MakeSprite(canvas, std::string("round_button_") + NameOf(color));
}

std::shared_ptr<zv::Sprite> UiArt::Panel(PanelStyle style) {
    PixelCanvas canvas(128, 128);
    const Shape body = Shape::RoundedRect(9, 8, 110, 106, 30);
    Color fill = Palette::Cream, rim = Palette::White;
    const char* name = "panel_light";
    if (style == PanelStyle::Dark) fill = Palette::Navy, rim = Palette::InkSoft, name = "panel_dark";
    if (style == PanelStyle::Blue)
        fill = Palette::Sky, rim = Cartoon::Lighter(Palette::Sky, 0.5f), name = "panel_blue";
    canvas.Shadow(body.Inflated(kOutline), {0, 6}, 10, Palette::Shadow);
    canvas.Fill(body.Inflated(kOutline), Palette::Ink);
    canvas.Fill(body, fill);
    // Shrinks the body by 6 and keeps a band of it, so the rim runs inside the edge. It must come
    // after the fill, which would cover it.
    canvas.Fill(body.Inflated(-6).Border(3), rim.WithAlpha(0.8f));
    canvas.Fill(body.Subtract(body.Translated({0, -5})), Cartoon::Darker(fill, 0.12f));
    return MakeSprite(canvas, name, {44, 48, 44, 44});
}

std::shared_ptr<zv::Sprite> UiArt::WhiteBox() {
    PixelCanvas canvas(64, 64);
    // The box fills the canvas with no outline; borders of 26 hold the 24 pixel corners and leave
    // 12 pixels in the middle to stretch.
    canvas.Fill(Shape::RoundedRect(0, 0, 64, 64, 24), Palette::White);
    return MakeSprite(canvas, "white_box", {26, 26, 26, 26});
}

std::shared_ptr<zv::Sprite> UiArt::WhiteCircle() {
    PixelCanvas canvas(64, 64);
    canvas.Fill(Shape::Circle({32, 32}, 31.5f), Palette::White);
    return MakeSprite(canvas, "white_circle");
}

std::shared_ptr<zv::Sprite> UiArt::InputField() {
    PixelCanvas canvas(96, 96);
    const Shape field = Shape::RoundedRect(6, 6, 84, 84, 22);
    canvas.Fill(field.Inflated(4), Palette::Ink);
    canvas.Fill(field, Palette::White);
    // Cutting away the field shifted down by 6 leaves a strip at the top, which the feather
    // softens into an inset shade.
    canvas.Fill(field.Subtract(field.Translated({0, 6})), Palette::Grey.WithAlpha(0.6f), {.feather = 3});
    return MakeSprite(canvas, "input_field", {32, 32, 32, 32});
}

std::shared_ptr<zv::Sprite> UiArt::SliderTrack() {
    PixelCanvas canvas(64, 36);
    // Radius 14 is half the height, so the ends are half circles. The left one ends at x = 18,
    // inside the border of 20, and 24 columns are left to stretch.
    const Shape track = Shape::RoundedRect(4, 4, 56, 28, 14);
    canvas.Fill(track.Inflated(3), Palette::Ink);
    canvas.Fill(track, Palette::Navy);
    canvas.Fill(track.Subtract(track.Translated({0, 5})), Color(0, 0, 0, 0.35f), {.feather = 2});
    return MakeSprite(canvas, "slider_track", {20, 17, 20, 17});
}

std::shared_ptr<zv::Sprite> UiArt::SliderFill(ButtonColor color) {
    PixelCanvas canvas(64, 36);
    // The same rectangle and borders as SliderTrack, so the fill covers the track exactly; change
    // both together.
    const Shape bar = Shape::RoundedRect(4, 4, 56, 28, 14);
    const Color body = BodyOf(color);
    canvas.Fill(bar.Inflated(3), Palette::Ink);
    canvas.Fill(bar,
                Paint::Linear({0, 4}, {0, 32}, Cartoon::Lighter(body, 0.2f), Cartoon::Darker(body, 0.1f)));
    canvas.Fill(Shape::RoundedRect(10, 8, 44, 7, 3.5f), Color(1, 1, 1, 0.45f), {.clip = &bar});
    return MakeSprite(canvas, std::string("slider_fill_") + NameOf(color), {20, 17, 20, 17});
}

std::shared_ptr<zv::Sprite> UiArt::SliderHandle() {
    PixelCanvas canvas(64, 64);
    // Centred at y = 29 rather than 32, so that the outline stops at 54 and 10 rows are free for
    // the dropped shadow.
    Cartoon::Bold(canvas, Shape::Circle({32, 29}, 21), Palette::White,
                  {.outline = 4, .shadowDrop = 4, .shadowBlur = 6});
    canvas.Fill(Shape::Circle({32, 29}, 8), Palette::Grey);
    return MakeSprite(canvas, "slider_handle");
}

std::shared_ptr<zv::Sprite> UiArt::ToggleBox() {
    PixelCanvas canvas(72, 72);
    const Shape box = Shape::RoundedRect(9, 8, 54, 54, 14);
    canvas.Shadow(box.Inflated(4), {0, 4}, 6, Palette::Shadow);
    canvas.Fill(box.Inflated(4), Palette::Ink);
    canvas.Fill(box, Palette::White);
    canvas.Fill(box.Subtract(box.Translated({0, 5})), Palette::Grey.WithAlpha(0.7f), {.feather = 2});
    return MakeSprite(canvas, "toggle_box");
}

std::shared_ptr<zv::Sprite> UiArt::ToggleCheck() {
    PixelCanvas canvas(64, 64);
    const Shape tick = Shape::Polyline({{16, 33}, {27, 44}, {48, 20}}, 9);
    // The inflated tick goes down first; what shows around the green one is a 3.5 pixel outline.
    canvas.Fill(tick.Inflated(3.5f), Palette::Ink);
    canvas.Fill(tick, Palette::Green);
    return MakeSprite(canvas, "toggle_check");
}

std::shared_ptr<zv::Sprite> UiArt::SelectionFrame() {
    PixelCanvas canvas(96, 96);
    const Shape ring = Shape::RoundedRect(10, 10, 76, 76, 22).Border(7);
    // Glow, ink and ring come from the same shape and are stacked widest first; in another order
    // the wider ones would cover the yellow.
    canvas.Fill(ring.Inflated(6), Palette::Yellow.WithAlpha(0.55f), {.feather = 10});
    canvas.Fill(ring.Inflated(2.5f), Palette::Ink);
    canvas.Fill(ring, Palette::Yellow);
    return MakeSprite(canvas, "selection_frame", {36, 36, 36, 36});
}

}  // namespace game::art
