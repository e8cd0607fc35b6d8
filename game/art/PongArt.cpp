/*
 * Paints the pong sprites in layers, with the paddle and centre line shaped so that stretching or
 * repeating them in height shows no break.
 */
#include "game/art/PongArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

namespace game::art {

std::shared_ptr<zv::Sprite> PongArt::Paddle(bool player) {
    PixelCanvas canvas(48, 192);
    const Shape paddle = Shape::RoundedRect(10, 8, 28, 172, 14);
    const Color body = player ? Palette::Blue : Palette::Red;
    canvas.Shadow(paddle.Inflated(4), {0, 4}, 6, Palette::Shadow);
    canvas.Fill(paddle.Inflated(4), Palette::Ink);
    // The shading runs only from left to right, so rows in the straight middle match and can be
    // stretched unseen.
    canvas.Fill(paddle, zv::Paint::Linear({10, 0}, {38, 0}, Cartoon::Lighter(body, 0.3f),
                                          Cartoon::Darker(body, 0.15f)));
    canvas.Fill(Shape::RoundedRect(15, 20, 6, 148, 3), Color(1, 1, 1, 0.45f));
    // The 30-pixel borders hold the rounded ends, whose curves finish 22 pixels from the top and
    // start 26 from the bottom.
    return MakeSprite(canvas, player ? "paddle_player" : "paddle_rival", {0, 30, 0, 30});
}

std::shared_ptr<zv::Sprite> PongArt::Ball() {
    PixelCanvas canvas(64, 64);
    const Shape ball = Shape::Circle({32, 30}, 24);
    Cartoon::Bold(canvas, ball, Palette::White, {.outline = 4, .shadowDrop = 3, .shadowBlur = 5});
    canvas.Fill(Shape::Circle({32, 30}, 24).Border(5).Intersect(Shape::Rect(0, 27, 64, 6)), Palette::Red,
                {.clip = &ball});
    return MakeSprite(canvas, "pong_ball");
}

std::shared_ptr<zv::Sprite> PongArt::CentreLine() {
    PixelCanvas canvas(16, 64);
    // Eight clear pixels at each end make a 16-pixel gap between repeated dashes.
    canvas.Fill(Shape::RoundedRect(3, 8, 10, 48, 5), Color(1, 1, 1, 0.6f));
    return MakeSprite(canvas, "pong_centre_line", {0, 0, 0, 0});
}

}  // namespace game::art
