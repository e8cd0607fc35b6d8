/*
 * Turns a shape and one base colour into a shaded, outlined picture part. Bold lays the shadow and
 * the ink and hands over to Lit, which adds the gradient, the two edge bands and, if asked, the
 * shine from Gloss. Each layer covers the one before, so the order matters, and the shading is
 * sized from the shape's bounds.
 */
#include "game/art/Cartoon.h"
#include "game/art/ArtTypes.h"

#include "game/art/Palette.h"

#include <algorithm>

namespace game::art {

Color Cartoon::Darker(Color c, float amount) {
    // Towards the ink rather than black, so shadows stay colourful.
    const Color deep = Color::Lerp(c, Palette::Ink, 0.5f);
    // `deep` is already halfway to the ink, so doubling the amount makes it a true share of the
    // full way: 0.18 becomes 0.36 of half the distance. From 0.5 upwards the result stays at
    // halfway. The alpha of `c` is kept.
    return Color::Lerp(c, deep, std::min(1.0f, amount * 2.0f)).WithAlpha(c.a);
}

void Cartoon::Gloss(zv::PixelCanvas& canvas, const Shape& shape, float strength) {
    const Shape::Bounds b = shape.bounds();
    const float w = b.maxX - b.minX, h = b.maxY - b.minY;
    const Shape shine = Shape::Ellipse({b.minX + w * 0.36f, b.minY + h * 0.24f}, {w * 0.26f, h * 0.13f})
                            .Rotated(-18.0f, {b.minX + w * 0.36f, b.minY + h * 0.24f});
    canvas.Fill(shine, Color(1, 1, 1, strength), {.feather = std::max(2.0f, h * 0.04f), .clip = &shape});
}

void Cartoon::Lit(zv::PixelCanvas& canvas, const Shape& shape, Color body, const BoldStyle& style) {
    const Shape::Bounds b = shape.bounds();
    const float h = b.maxY - b.minY;
    const float lip = style.lip > 0 ? style.lip : std::max(2.0f, h * 0.1f);
    canvas.Fill(shape,
                zv::Paint::Linear({0, b.minY}, {0, b.maxY}, Lighter(body, 0.16f), Darker(body, 0.06f)));
    // The shape minus a copy moved up by `lip` leaves a band along its lower edges, 10 pixels deep
    // for a height of 100. The upper light works the same way with a copy moved down.
    const Shape lower = shape.Subtract(shape.Translated({0, -lip}));
    canvas.Fill(lower, Darker(body, style.shade), {.feather = 1.5f});
    const Shape upper = shape.Subtract(shape.Translated({0, lip * 0.6f}));
    canvas.Fill(upper, Color(1, 1, 1, 0.22f), {.feather = 1.5f});
    if (style.gloss) Gloss(canvas, shape);
}

void Cartoon::Bold(zv::PixelCanvas& canvas, const Shape& original, Color body, const BoldStyle& style) {
    // Read many times below: sample it once.
    const Shape shape = original.Baked(style.outline + style.shadowDrop + style.shadowBlur);
    const Shape outlined = shape.Inflated(style.outline);
    if (style.shadowBlur > 0 || style.shadowDrop > 0)
        canvas.Shadow(outlined, {0, style.shadowDrop}, style.shadowBlur, Palette::Shadow);
    canvas.Fill(outlined, Palette::Ink);
    Lit(canvas, shape, body, style);
}

}  // namespace game::art
