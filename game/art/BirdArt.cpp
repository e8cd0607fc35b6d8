#include "game/art/BirdArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

namespace game::art {

namespace {

constexpr Color kPipe = Color::Hex(0x4CCB5E);

Paint PipeShading(float x0, float x1) {
    return Paint::Linear({x0, 0}, {x1, 0},
                         {{0.0f, Cartoon::Darker(kPipe, 0.1f)},
                          {0.25f, Cartoon::Lighter(kPipe, 0.45f)},
                          {0.45f, kPipe},
                          {1.0f, Cartoon::Darker(kPipe, 0.3f)}});
}

}  // namespace

std::shared_ptr<zv::Sprite> BirdArt::Bird(bool wingUp) {
    PixelCanvas canvas(128, 112);
    const Shape body = Shape::Ellipse({60, 58}, {40, 34});
    const Shape tail = Shape::Polygon({{26, 50}, {8, 38}, {12, 62}}).Inflated(3);
    Cartoon::Bold(canvas, body.Union(tail), Palette::Yellow,
                  {.outline = 5, .shadowDrop = 4, .shadowBlur = 6});
    canvas.Fill(Shape::Ellipse({64, 74}, {24, 14}), Palette::Cream, {.clip = &body});
    const Shape beak = Shape::Polygon({{94, 52}, {118, 60}, {94, 70}}).Inflated(3);
    canvas.Fill(beak.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, beak, Palette::Orange, {.gloss = false});
    const Shape eye = Shape::Circle({80, 44}, 11);
    canvas.Fill(eye.Inflated(3), Palette::Ink);
    canvas.Fill(eye, Palette::White);
    canvas.Fill(Shape::Circle({84, 45}, 5.5f), Palette::Ink);
    canvas.Fill(Shape::Circle({82, 42}, 2), Palette::White);
    const zv::Vector2 joint = wingUp ? zv::Vector2{46, 34} : zv::Vector2{46, 70};
    const Shape wing = Shape::Ellipse(joint, {21, 11}).Rotated(wingUp ? -40.0f : 30.0f, joint);
    canvas.Fill(wing.Inflated(4), Palette::Ink);
    Cartoon::Lit(canvas, wing, Palette::Gold, {.gloss = false});
    canvas.Fill(Shape::Ellipse({72, 62}, {7, 4}), Palette::Pink.WithAlpha(0.6f), {.feather = 3});
    return MakeSprite(canvas, wingUp ? "bird_wing_up" : "bird_wing_down");
}

std::shared_ptr<zv::Sprite> BirdArt::PipeBody() {
    PixelCanvas canvas(112, 128);
    canvas.Fill(Shape::Rect(10, 0, 92, 128), Palette::Ink);
    canvas.Fill(Shape::Rect(15, 0, 82, 128), PipeShading(15, 97));
    canvas.Fill(Shape::Rect(30, 0, 8, 128), Color(1, 1, 1, 0.35f));
    return MakeSprite(canvas, "pipe_body", {0, 8, 0, 8});
}

std::shared_ptr<zv::Sprite> BirdArt::PipeCap() {
    PixelCanvas canvas(136, 56);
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
    canvas.Fill(Shape::Rect(0, 0, 256, 18), Palette::Green);
    for (float x = 0; x <= 256; x += 32) canvas.Fill(Shape::Circle({x + 16, 18}, 9), Palette::Green);
    canvas.Fill(Shape::Rect(0, 0, 256, 4), Cartoon::Lighter(Palette::Green, 0.3f));
    for (float x = 0; x < 256; x += 64)
        canvas.Fill(Shape::Polygon({{x + 8, 40}, {x + 40, 40}, {x + 28, 72}, {x - 4, 72}}),
                    Color(1, 1, 1, 0.18f));
    return MakeSprite(canvas, "bird_ground");
}

}  // namespace game::art
