/*
 * Paints a character, on a framed card or alone. Portrait and Skin only choose a look and a sprite
 * name; FromLook does the painting for both. A card is built in a fixed order: shadow and ink,
 * backdrop, character, then frame, so the frame covers whatever spills over the window's edge.
 * Rarity selects the backdrop, the frame colour and the ornaments.
 */
#include "game/art/PortraitArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/CharacterArt.h"
#include "game/art/Palette.h"

namespace game::art {

namespace {

// The card runs from 9 to 247 on both axes, and the 15-pixel frame leaves a window from 24 to 232.
constexpr float kCardInset = 9, kCardRadius = 38, kFrame = 15;
constexpr Vector2 kCentre{128, 128};

Shape Card() {
    return Shape::RoundedRect(kCardInset, kCardInset, 256 - 2 * kCardInset, 256 - 2 * kCardInset,
                              kCardRadius);
}

// Monochromatic gets a dark frame here, while RarityColor gives near-white for the same rarity.
// The two are separate choices, so changing one does not change the other.
Color FrameColor(Rarity r) {
    switch (r) {
        case Rarity::Epic:
            return Palette::RarityEpic;
        case Rarity::Legendary:
            return Palette::RarityLegendary;
        case Rarity::Monochromatic:
            return Palette::Charcoal;
        default:
            return Palette::RarityDefault;
    }
}

// The rays are 260 long and would run beyond the card, so they are clipped to the given area.
void Rays(PixelCanvas& canvas, const Shape& area, Vector2 c, int count, Color color) {
    canvas.Fill(Shape::Sunburst(c, 260, count, 0.45f), color, {.clip = &area});
}

// Each case first fills the whole window with a gradient, hiding the ink beneath, and then adds
// translucent light. Only the default case uses the look's own backdrop colour.
void Backdrop(PixelCanvas& canvas, const Shape& inner, const CharacterLook& look, Rarity rarity) {
    const Vector2 glow{128, 112};
    switch (rarity) {
        case Rarity::Epic:
            canvas.Fill(inner, Paint::Linear({0, 20}, {0, 236}, Color::Hex(0xC08BFF), Color::Hex(0x5B2FC4)));
            Rays(canvas, inner, glow, 12, Color(1, 1, 1, 0.1f));
            break;
        case Rarity::Legendary:
            canvas.Fill(inner, Paint::Radial(glow, 170, Color::Hex(0xFFF1A8), Color::Hex(0xFF8A2B)));
            Rays(canvas, inner, glow, 16, Color(1, 1, 1, 0.22f));
            break;
        case Rarity::Monochromatic:
            canvas.Fill(inner, Paint::Radial(glow, 170, Color::Hex(0x5A5A6E), Color::Hex(0x111118)));
            Rays(canvas, inner, glow, 10, Color(1, 1, 1, 0.08f));
            for (auto [x, y, r] :
                 {std::tuple{48.0f, 60.0f, 3.0f}, {206, 76, 2.5f}, {64, 190, 2}, {196, 182, 3}, {150, 40, 2}})
                canvas.Fill(Shape::Star({x, y}, 4, r * 3, r * 0.7f), Color(1, 1, 1, 0.85f));
            break;
        default:
            canvas.Fill(inner, Paint::Linear({0, 20}, {0, 236}, Cartoon::Lighter(look.backdrop, 0.45f),
                                             look.backdrop));
            canvas.Fill(Shape::Circle(glow, 96),
                        Paint::Radial(glow, 96, Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0)), {.clip = &inner});
            break;
    }
}

void Frame(PixelCanvas& canvas, const Shape& card, const Shape& inner, Rarity rarity) {
    // Cutting the window out of the card lets the frame colour go on after the character without
    // covering it.
    const Shape ring = card.Subtract(inner);
    const Color color = FrameColor(rarity);
    canvas.Fill(ring, Paint::Linear({0, kCardInset}, {0, 256 - kCardInset}, Cartoon::Lighter(color, 0.35f),
                                    Cartoon::Darker(color, 0.1f)));
    canvas.Fill(inner.Border(5), Palette::Ink);
    // A thin light line four pixels in from the card's edge, stronger on the dark monochromatic
    // frame so that it stands out.
    canvas.Fill(card.Inflated(-4).Border(3), Color(1, 1, 1, rarity == Rarity::Monochromatic ? 0.9f : 0.45f));
    if (rarity == Rarity::Epic) {
        for (Vector2 p : {Vector2{22, 22}, {234, 22}, {22, 234}, {234, 234}}) {
            const Shape gem = Shape::RegularPolygon(p, 4, 11);
            canvas.Fill(gem.Inflated(3), Palette::Ink);
            // The gradient is set from each gem's own centre, so all four are shaded alike
            // wherever they sit.
            canvas.Fill(
                gem, Paint::Linear({p.x, p.y - 11}, {p.x, p.y + 11}, Color::Hex(0xFFB8E6), Palette::Magenta));
        }
    }
    if (rarity == Rarity::Legendary || rarity == Rarity::Monochromatic) {
        const Shape star = Shape::Star({128, 14}, 5, 22, 10).Inflated(2);
        canvas.Fill(star.Inflated(4), Palette::Ink);
        Cartoon::Lit(canvas, star, rarity == Rarity::Legendary ? Palette::Yellow : Palette::White,
                     {.gloss = false});
        for (float x : {36.0f, 220.0f}) {
            const Shape dot = Shape::Circle({x, 242}, 7);
            canvas.Fill(dot.Inflated(3), Palette::Ink);
            canvas.Fill(dot, rarity == Rarity::Legendary ? Palette::Yellow : Palette::White);
        }
    }
}

}  // namespace

std::shared_ptr<zv::Sprite> PortraitArt::FromLook(const CharacterLook& base, Rarity rarity,
                                                  std::string name) {
    // Only the monochromatic card changes the look itself; the other rarities differ in what
    // surrounds the character.
    const CharacterLook look = rarity == Rarity::Monochromatic ? base.Monochrome() : base;
    PixelCanvas canvas(kSize, kSize);
    // Without a card there is no backdrop, frame or shadow to paint, and the figure sits eight
    // pixels higher, at 118 instead of 126.
    if (rarity == Rarity::None) {
        CharacterArt::Paint(canvas, look, {{128, 118}, 54 * look.headSize});
        return MakeSprite(canvas, std::move(name));
    }
    const Shape card = Card();
    // A negative inflation shrinks the card by the frame's width to give the window.
    const Shape inner = card.Inflated(-kFrame);
    canvas.Shadow(card.Inflated(5), {0, 5}, 9, Palette::Shadow);
    canvas.Fill(card.Inflated(5), Palette::Ink);
    Backdrop(canvas, inner, look, rarity);
    const float radius = 54 * look.headSize;
    // The last argument comes to 256 - 9 - 15 + 4 = 236, four pixels past the window's lower edge
    // at 232. The frame painted next covers that strip.
    CharacterArt::Paint(canvas, look, {{kCentre.x, 126}, radius}, 256 - kCardInset - kFrame + 4);
    Frame(canvas, card, inner, rarity);
    return MakeSprite(canvas, std::move(name));
}

std::shared_ptr<zv::Sprite> PortraitArt::Portrait(int id, Rarity rarity) {
    return FromLook(CharacterLook::ForId(id), rarity, "brawler_" + std::to_string(id));
}

// The name comes from the skin's id alone, so Skin(3, 7, ...) and Portrait(7, ...) both produce
// "brawler_7".
std::shared_ptr<zv::Sprite> PortraitArt::Skin(int baseId, int skinId, Rarity rarity) {
    return FromLook(CharacterLook::Skin(baseId, skinId), rarity, "brawler_" + std::to_string(skinId));
}

}  // namespace game::art
