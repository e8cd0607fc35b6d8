/*
 * Paints one of four banners, chosen by an index that wraps around. Each scene function first
 * covers the canvas with a glowing sky and then places finished sprites from the other art classes
 * on it. Painting runs from back to front, so the order of calls decides what overlaps what.
 */
#include "game/art/NewsArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/CaseArt.h"
#include "game/art/Cartoon.h"
#include "game/art/CurrencyArt.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/PortraitArt.h"

#include <string>

namespace game::art {

namespace {

// The scenes use literal coordinates for this size, with x = 256 as the middle, so a new size
// means moving them too.
constexpr float kW = NewsArt::kWidth, kH = NewsArt::kHeight;

// A sprite's picture drawn with its centre at `centre`, `size` pixels wide.
void Place(PixelCanvas& canvas, const std::shared_ptr<zv::Sprite>& sprite, Vector2 centre, float size) {
    // The pixels are read from the sprite's texture, so both pointers must be set.
    const PixelCanvas picture = PixelCanvas::FromTexture(*sprite->texture);
    // Width sets the scale and height follows. A 256-pixel portrait at size 170 is scaled by about
    // 0.66.
    const float scale = size / static_cast<float>(picture.width());
    canvas.Draw(picture, centre.x - size / 2, centre.y - static_cast<float>(picture.height()) * scale / 2,
                scale);
}

// A sky from `top` to `bottom` with soft rays from `glow` and a few sparkles.
void Ground(PixelCanvas& canvas, Color top, Color bottom, Vector2 glow) {
    const Shape all = Shape::Rect(0, 0, kW, kH);
    canvas.Fill(all, Paint::Linear({0, 0}, {0, kH}, top, bottom));
    // A radius of 420 reaches past the corners from the glow points used here, hence the clip.
    canvas.Fill(Shape::Sunburst(glow, 420, 18, 0.42f), Color(1, 1, 1, 0.14f), {.clip = &all});
    // The glow fades to transparent exactly at the circle's rim, so no edge shows.
    canvas.Fill(Shape::Circle(glow, 150), Paint::Radial(glow, 150, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0)));
    for (auto [x, y, r] :
         {std::tuple{40.0f, 46.0f, 7.0f}, {470, 60, 9}, {440, 236, 6}, {70, 240, 8}, {250, 30, 5}})
        canvas.Fill(Shape::Star({x, y}, 4, r * 2.2f, r * 0.6f), Color(1, 1, 1, 0.9f),
                    {.blend = zv::BlendMode::Add});
}

void CaseBurst(PixelCanvas& canvas) {
    Ground(canvas, Palette::Purple, Color::Hex(0x3A1C8C), {256, 150});
    Place(canvas, CaseArt::Open(CaseColor::Gold), {256, 150}, 300);
    Place(canvas, CurrencyArt::Gem(), {104, 196}, 78);
    Place(canvas, CurrencyArt::Coin(), {410, 200}, 84);
}

// The middle portrait goes last because it overlaps its neighbours: it spans x 151 to 361, and the
// left one ends at 203.
void LineUp(PixelCanvas& canvas) {
    Ground(canvas, Palette::Sky, Palette::Blue, {256, 120});
    Place(canvas, PortraitArt::Portrait(21, Rarity::Epic), {118, 166}, 170);
    Place(canvas, PortraitArt::Portrait(40, Rarity::Monochromatic), {394, 166}, 170);
    Place(canvas, PortraitArt::Portrait(30, Rarity::Legendary), {256, 150}, 210);
}

void Riches(PixelCanvas& canvas) {
    Ground(canvas, Palette::Yellow, Palette::Orange, {256, 140});
    Place(canvas, CurrencyArt::CoinPile(3), {160, 160}, 320);
    Place(canvas, CurrencyArt::GemPile(3), {362, 170}, 300);
}

void PassCrown(PixelCanvas& canvas) {
    Ground(canvas, Palette::Teal, Color::Hex(0x1C6B8C), {256, 140});
    const Shape crown = IconArt::ShapeOf(Icon::Crown, {256, 140}, 200);
    canvas.Shadow(crown.Inflated(8), {0, 8}, 10, Palette::Shadow);
    // The crown painted next leaves an eight-pixel rim of this ink visible as its outline.
    canvas.Fill(crown.Inflated(8), Palette::Ink);
    Cartoon::Lit(canvas, crown, Palette::Gold);
    Place(canvas, CurrencyArt::Ticket(), {96, 214}, 120);
    Place(canvas, CaseArt::Closed(CaseColor::Aqua), {418, 206}, 140);
}

}  // namespace

std::shared_ptr<zv::Sprite> NewsArt::Banner(int index) {
    PixelCanvas canvas(kWidth, kHeight);
    // The double remainder brings negatives into range: -1 becomes 3, the crown banner.
    switch (((index % kCount) + kCount) % kCount) {
        case 0:
            CaseBurst(canvas);
            break;
        case 1:
            LineUp(canvas);
            break;
        case 2:
            Riches(canvas);
            break;
        default:
            PassCrown(canvas);
            break;
    }
    return MakeSprite(canvas, "news_" + std::to_string(index));
}

}  // namespace game::art
