/*
 * Makes a faded copy of a prize picture with a green tick stamped near its bottom edge, sizing the
 * stamp by the picture's shorter side so it keeps its proportions.
 */
#include "game/art/PassArt.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"

#include <algorithm>

namespace game::art {

using zv::PixelCanvas;
using zv::Shape;
using zv::Vector2;

std::shared_ptr<zv::Sprite> PassArt::Claimed(const zv::Sprite& prize, int size) {
    const int width = prize.texture->width(), height = prize.texture->height();
    // Capping at 1 means small pictures are not enlarged. With size 160, a 320 by 200 prize
    // becomes 160 by 100.
    const float scale =
        std::min(1.0f, static_cast<float>(size) / static_cast<float>(std::max(width, height)));
    PixelCanvas canvas(static_cast<int>(static_cast<float>(width) * scale),
                       static_cast<int>(static_cast<float>(height) * scale));
    canvas.Draw(PixelCanvas::FromTexture(*prize.texture), 0.0f, 0.0f, scale, 0.45f);
    // The stamp sits low in the middle, large enough to read on a small tile.
    const float across = static_cast<float>(std::min(canvas.width(), canvas.height()));
    // The disc and outline reach 0.26 + 0.03 = 0.29 below the centre, leaving 0.07 of the shorter
    // side for the shadow.
    const Vector2 centre{static_cast<float>(canvas.width()) / 2,
                         static_cast<float>(canvas.height()) - across * 0.36f};
    Cartoon::Bold(canvas, Shape::Circle(centre, across * 0.26f), Palette::Green,
                  {.outline = across * 0.03f, .shadowDrop = across * 0.02f, .shadowBlur = across * 0.04f});
    const Shape tick = IconArt::ShapeOf(Icon::Check, centre, across * 0.4f);
    canvas.Fill(tick.Inflated(across * 0.025f), Palette::Ink);
    canvas.Fill(tick, Palette::White);
    return MakeSprite(canvas, prize.name + "_claimed");
}

}  // namespace game::art
