/*
 * Paints the coin, gem and ticket pictures and the heaps built from them. The single pictures each
 * set up a canvas, hand it to a painter in the unnamed namespace and turn the result into a named
 * sprite. The coin and gem painters share one signature and size themselves from the radius they
 * are given, so Pile can stamp either of them many times at a smaller scale. Paint goes down from
 * back to front, shadow and ink before body and highlights, so the order of the fills matters.
 */
#include "game/art/CurrencyArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <algorithm>
#include <array>
#include <string>

namespace game::art {

namespace {

constexpr Color kGemLight = Color::Hex(0xFFB8E6);
constexpr Color kGemMid = Color::Hex(0xFF5FB8);
constexpr Color kGemDark = Color::Hex(0xC0268A);

// A coin of radius r centred at c.
void PaintCoin(PixelCanvas& canvas, Vector2 c, float r) {
    const Shape rim = Shape::Circle(c, r);
    const float edge = r * 0.12f;
    canvas.Shadow(rim.Inflated(r * 0.08f), {0, r * 0.1f}, r * 0.18f, Palette::Shadow);
    canvas.Fill(rim.Inflated(r * 0.08f), Palette::Ink);
    // The coin's edge shows as a darker band below the face.
    canvas.Fill(rim, Color::Hex(0xD9860B));
    // The face is shrunk and moved up by the same half edge, so it meets the rim at the top and
    // leaves a full edge showing below. With r = 50 the edge is 6: the face has radius 47 and sits
    // 3 higher, running from 50 above c to 44 below it.
    const Shape face = Shape::Circle({c.x, c.y - edge * 0.5f}, r - edge * 0.5f);
    canvas.Fill(face, Paint::Linear({0, c.y - r}, {0, c.y + r}, Color::Hex(0xFFE27A), Palette::Gold));
    const Shape inner = Shape::Circle({c.x, c.y - edge * 0.5f}, r * 0.72f);
    canvas.Fill(inner.Border(r * 0.06f), Color::Hex(0xE89A12));
    canvas.Fill(inner, Paint::Linear({0, c.y - r}, {0, c.y + r}, Color::Hex(0xFFD04A), Color::Hex(0xFFB020)));
    const Shape star = Shape::Star({c.x, c.y - edge * 0.5f}, 5, r * 0.46f, r * 0.2f).Inflated(r * 0.04f);
    canvas.Fill(star.Translated({0, r * 0.04f}), Color::Hex(0xD9860B));
    canvas.Fill(star, Color::Hex(0xFFF1B0));
    Cartoon::Gloss(canvas, face, 0.5f);
}

// A round-cut gem: crown facets on top, pavilion facets below, inside an ink outline.
void PaintGem(PixelCanvas& canvas, Vector2 c, float r) {
    const Vector2 top[4] = {{c.x - r * 0.55f, c.y - r * 0.62f},
                            {c.x + r * 0.55f, c.y - r * 0.62f},
                            {c.x + r, c.y - r * 0.12f},
                            {c.x - r, c.y - r * 0.12f}};
    const Vector2 tip{c.x, c.y + r * 0.9f};
    // The tip goes between the right and left corners so the points walk round the outline;
    // listing all of top first would make the sides cross.
    const Shape whole = Shape::Polygon({top[0], top[1], top[2], tip, top[3]});
    canvas.Shadow(whole.Inflated(r * 0.1f), {0, r * 0.1f}, r * 0.18f, Palette::Shadow);
    canvas.Fill(whole.Inflated(r * 0.1f), Palette::Ink);
    // A base coat under the facets, so a hairline gap between two of them shows pink and not ink.
    canvas.Fill(whole, kGemMid);
    // Crown: a table in the middle and two bevels.
    const Vector2 t0{c.x - r * 0.28f, c.y - r * 0.12f}, t1{c.x + r * 0.28f, c.y - r * 0.12f};
    canvas.Fill(Shape::Polygon({top[0], top[1], t1, t0}), kGemLight);
    canvas.Fill(Shape::Polygon({top[0], t0, top[3]}), Color::Hex(0xFF8ACD));
    canvas.Fill(Shape::Polygon({top[1], top[2], t1}), Color::Hex(0xFF8ACD));
    // Pavilion: three facets running to the tip.
    canvas.Fill(Shape::Polygon({top[3], t0, tip}), kGemMid);
    canvas.Fill(Shape::Polygon({t0, t1, tip}), Color::Hex(0xFF74C4));
    canvas.Fill(Shape::Polygon({t1, top[2], tip}), kGemDark);
    // Facet edges and a sparkle.
    const float line = std::max(1.5f, r * 0.035f);
    // The line width has a floor of 1.5 pixels: the single gem at r = 54 gets 1.89, but a heap gem
    // at r = 26 would get only 0.91. The clip keeps the line ends off the ink outline.
    for (auto [a, b] : std::array<std::pair<Vector2, Vector2>, 5>{
             {{t0, t1}, {top[3], top[2]}, {t0, tip}, {t1, tip}, {top[0], t0}}})
        canvas.Fill(Shape::Line(a, b, line), Color(1, 1, 1, 0.35f), {.clip = &whole});
    canvas.Fill(Shape::Line(top[1], t1, line), Color(1, 1, 1, 0.35f), {.clip = &whole});
    const Vector2 s{c.x - r * 0.25f, c.y - r * 0.4f};
    canvas.Fill(Shape::Star(s, 4, r * 0.22f, r * 0.05f), Color(1, 1, 1, 0.95f));
}

void PaintTicket(PixelCanvas& canvas, float x, float y, float w, float h) {
    const float notch = h * 0.16f;
    const Shape ticket = Shape::RoundedRect(x, y, w, h, h * 0.14f)
                             .Subtract(Shape::Circle({x, y + h / 2}, notch))
                             .Subtract(Shape::Circle({x + w, y + h / 2}, notch));
    BoldStyle style{.outline = 5, .shadowDrop = 5, .shadowBlur = 8, .gloss = false};
    Cartoon::Bold(canvas, ticket, Palette::Orange, style);
    const Shape stub = Shape::Rect(x + w * 0.7f, y, w * 0.3f, h);
    // Filling the whole ticket through a clip, not just the stub's rectangle, keeps the rounded
    // corners and the notch on the yellow end.
    canvas.Fill(ticket, Palette::Yellow, {.clip = &stub});
    // Starting at 0.12 h and stopping before 0.9 h gives five dashes, the last one at 0.76 h, so
    // the tear line stays clear of both edges.
    for (float dy = h * 0.12f; dy < h * 0.9f; dy += h * 0.16f)
        canvas.Fill(Shape::RoundedRect(x + w * 0.7f - 2.5f, y + dy, 5, h * 0.08f, 2.5f),
                    Palette::Ink.WithAlpha(0.55f));
    const Shape inner = Shape::RoundedRect(x + w * 0.1f, y + h * 0.18f, w * 0.52f, h * 0.64f, h * 0.1f);
    canvas.Fill(inner.Border(3), Color(1, 1, 1, 0.6f));
    const Shape star = Shape::Star({x + w * 0.36f, y + h / 2}, 5, h * 0.24f, h * 0.1f).Inflated(2);
    canvas.Fill(star.Inflated(3), Palette::Ink);
    canvas.Fill(star, Palette::White);
    const Shape stubStar = Shape::Circle({x + w * 0.85f, y + h / 2}, h * 0.12f);
    canvas.Fill(stubStar, Palette::Orange);
}

// Deterministic heap positions: bottom row wide, rows above narrower, back to front.
template <typename PaintOne>
std::shared_ptr<zv::Sprite> Pile(const char* name, int level, PaintOne paintOne) {
    PixelCanvas canvas(192, 160);
    // Indexed by level, then by row from the bottom up: level 0 stacks 2 + 1 = 3 pieces, level 3
    // stacks 5 + 4 + 2 = 11.
    static constexpr int kRows[4][3] = {{2, 1, 0}, {3, 2, 0}, {4, 3, 1}, {5, 4, 2}};
    const auto& rows = kRows[std::clamp(level, 0, 3)];
    // Pieces shrink as the rows widen, to stay on the canvas: at level 3 the radius is 20 and five
    // pieces stand 29 pixels apart, with centres from x = 38 to 154.
    const float r = 26.0f - 2.0f * static_cast<float>(std::clamp(level, 0, 3));
    // The top row is painted first, so each lower row overlaps the one above it and looks nearer.
    for (int row = 2; row >= 0; --row) {
        const int n = rows[row];
        for (int i = 0; i < n; ++i) {
            const float x = 96 + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * r * 1.45f;
            // Odd pieces sit 3 pixels higher, which breaks up the straight row without any
            // randomness.
            const float y = 128 - static_cast<float>(row) * r * 1.05f - static_cast<float>(i % 2) * 3.0f;
            paintOne(canvas, Vector2{x, y - static_cast<float>(row) * 4.0f}, r);
        }
    }
    // The name carries the level as passed, while the drawing uses the clamped one.
    return MakeSprite(canvas, std::string(name) + std::to_string(level));
}

}  // namespace

std::shared_ptr<zv::Sprite> CurrencyArt::Coin() {
    PixelCanvas canvas(128, 128);
    // The outline reaches 54 pixels from the centre, so y = 60 leaves 6 above and 14 below, where
    // the shadow falls.
    PaintCoin(canvas, {64, 60}, 50);
    return MakeSprite(canvas, "coin");
}

std::shared_ptr<zv::Sprite> CurrencyArt::Gem() {
    PixelCanvas canvas(128, 128);
    PaintGem(canvas, {64, 62}, 54);
    return MakeSprite(canvas, "gem");
}

std::shared_ptr<zv::Sprite> CurrencyArt::Ticket() {
    PixelCanvas canvas(160, 112);
    PaintTicket(canvas, 12, 14, 136, 78);
    return MakeSprite(canvas, "ticket");
}

std::shared_ptr<zv::Sprite> CurrencyArt::GemPile(int level) {
    return Pile("gem_pile_", level, PaintGem);
}
std::shared_ptr<zv::Sprite> CurrencyArt::CoinPile(int level) {
    return Pile("coin_pile_", level, PaintCoin);
}

}  // namespace game::art
