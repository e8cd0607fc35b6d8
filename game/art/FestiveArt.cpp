/*
 * Paints the calendar, the gift and the winter decorations, each method filling a canvas of its
 * own and returning it as a named sprite. The calendar, gift and tree are laid out through an
 * ArtGrid, in fractions of a size around an origin, while the snowflake, garland and snow cap use
 * plain pixels. Parts are usually joined into one silhouette first, which is inflated and filled
 * with a dark or shaded colour, and the coloured parts are then painted over it to leave an even
 * outline. The garland's wire and its bulbs both take their height from WireY, so the bulbs hang
 * exactly on the wire.
 */
#include "game/art/FestiveArt.h"

#include "game/art/ArtGrid.h"
#include "game/art/ArtSprite.h"
#include "game/art/ArtTypes.h"
#include "game/art/Cartoon.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace game::art {

namespace {

constexpr Color kSnowShade = Color::Hex(0xCFE6FF);

// The wire's height at x on a garland `width` wide that sags `sag` pixels between hooks every
// `span` pixels, from `top`.
float WireY(float x, float top, float span, float sag) {
    // t runs from 0 at one hook to 1 at the next, and 4t(1 - t) is a parabola that is 0 at both
    // and 1 halfway. With top 10, span 270 and sag 46, x = 135 gives 56 and x = 270 is back at 10.
    // x must not be negative, as fmod keeps its sign and the wire would rise above the hooks.
    const float t = std::fmod(x, span) / span;
    return top + sag * 4.0f * t * (1.0f - t);
}

}  // namespace

std::shared_ptr<zv::Sprite> FestiveArt::Calendar() {
    PixelCanvas canvas(256, 256);
    const ArtGrid g{{128, 136}, 220};
    const Shape page = g.Box(-0.4f, -0.36f, 0.8f, 0.76f, 0.09f);
    Cartoon::Bold(canvas, page, Palette::Cream, {.outline = 7, .shadowDrop = 7, .shadowBlur = 10});
    // The second box squares off the band's lower corners, while the rounded upper ones still
    // follow the page. Both end at -0.14, where the dark line below is centred.
    const Shape band = g.Box(-0.4f, -0.36f, 0.8f, 0.22f, 0.09f).Union(g.Box(-0.4f, -0.22f, 0.8f, 0.08f, 0));
    canvas.Fill(band, Palette::Red, {.clip = &page});
    canvas.Fill(g.Box(-0.4f, -0.15f, 0.8f, 0.02f, 0), Palette::Ink.WithAlpha(0.5f));
    // The grid of days, the last one ticked.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const float x = -0.3f + 0.165f * static_cast<float>(col),
                        y = -0.06f + 0.14f * static_cast<float>(row);
            // The last cell spans 0.195 to 0.305 across and 0.22 to 0.32 down, so the tick placed
            // at (0.25, 0.26) lands on it. Change the cell layout and the tick has to move too.
            const bool today = row == 2 && col == 3;
            canvas.Fill(g.Box(x, y, 0.11f, 0.1f, 0.025f), today ? Palette::Green : Palette::Grey);
        }
    canvas.Fill(IconArt::ShapeOf(Icon::Check, g.P(0.25f, 0.26f), g.L(0.3f)).Inflated(3), Palette::Ink);
    canvas.Fill(IconArt::ShapeOf(Icon::Check, g.P(0.25f, 0.26f), g.L(0.3f)), Palette::White);
    // Two binder rings over the top edge.
    for (float x : {-0.2f, 0.2f}) {
        // Each ring runs from -0.46 to -0.26, half above the page's top edge at -0.36 and half
        // over the band.
        const Shape ring = g.Box(x - 0.04f, -0.46f, 0.08f, 0.2f, 0.04f);
        canvas.Fill(ring.Inflated(5), Palette::Ink);
        canvas.Fill(ring, Palette::Grey);
    }
    return MakeSprite(canvas, "calendar");
}

std::shared_ptr<zv::Sprite> FestiveArt::Gift() {
    PixelCanvas canvas(256, 256);
    const ArtGrid g{{128, 140}, 210};
    const Shape box = g.Box(-0.36f, -0.08f, 0.72f, 0.5f, 0.05f);
    const Shape lid = g.Box(-0.42f, -0.22f, 0.84f, 0.18f, 0.05f);
    // The loops are one ellipse mirrored, each turned about its own centre so that it tilts
    // without shifting.
    const Shape bow = g.Ellipse(-0.15f, -0.32f, 0.16f, 0.1f)
                          .Rotated(-20.0f, g.P(-0.15f, -0.32f))
                          .Union(g.Ellipse(0.15f, -0.32f, 0.16f, 0.1f).Rotated(20.0f, g.P(0.15f, -0.32f)))
                          .Union(g.Circle(0, -0.26f, 0.07f));
    canvas.Shadow(box.Union(lid).Inflated(6), {0, 8}, 12, Palette::Shadow);
    // One fill for box, lid and bow puts ink only round the outside; the seam between lid and box
    // is drawn later by the lid's border.
    canvas.Fill(box.Union(lid).Union(bow).Inflated(6), Palette::Ink);
    Cartoon::Lit(canvas, box, Palette::Red);
    Cartoon::Lit(canvas, lid, Cartoon::Lighter(Palette::Red, 0.12f));
    const Shape ribbon = g.Box(-0.07f, -0.22f, 0.14f, 0.64f, 0).Union(g.Box(-0.36f, 0.08f, 0.72f, 0.1f, 0));
    // The intersection trims the square ribbon ends to the rounded corners of the box and lid.
    canvas.Fill(ribbon.Intersect(box.Union(lid)), Palette::Gold);
    canvas.Fill(lid.Border(3), Palette::Ink.WithAlpha(0.6f));
    Cartoon::Lit(canvas, bow, Palette::Yellow);
    canvas.Fill(Shape::Star(g.P(-0.24f, 0.02f), 4, g.L(0.06f), g.L(0.015f)), Color(1, 1, 1, 0.9f));
    return MakeSprite(canvas, "gift");
}

std::shared_ptr<zv::Sprite> FestiveArt::Snowflake() {
    PixelCanvas canvas(64, 64);
    const Vector2 c{32, 32};
    Shape flake = Shape::Circle(c, 5);
    for (int arm = 0; arm < 6; ++arm) {
        const float a = static_cast<float>(arm) * 60.0f;
        // Drawn pointing straight up, then turned about the canvas centre in steps of 60 degrees.
        // The tip is 26 pixels out, which leaves 6 for the line's thickness and the shaded edge.
        const Shape spoke = Shape::Line({32, 32}, {32, 6}, 4.5f)
                                .Union(Shape::Line({32, 16}, {24, 10}, 3.5f))
                                .Union(Shape::Line({32, 16}, {40, 10}, 3.5f));
        flake = flake.Union(spoke.Rotated(a, c));
    }
    // The arms are merged before this translucent fill; filled one by one, they would look denser
    // where they overlap at the centre.
    canvas.Fill(flake.Inflated(2.5f), kSnowShade.WithAlpha(0.8f));
    canvas.Fill(flake, Palette::White);
    return MakeSprite(canvas, "snowflake");
}

std::shared_ptr<zv::Sprite> FestiveArt::FirTree() {
    PixelCanvas canvas(64, 64);
    const ArtGrid g{{32, 34}, 56};
    const Shape tiers = g.Poly({{0, -0.34f}, {0.22f, -0.06f}, {-0.22f, -0.06f}})
                            .Union(g.Poly({{0, -0.2f}, {0.32f, 0.14f}, {-0.32f, 0.14f}}))
                            .Union(g.Poly({{0, -0.02f}, {0.42f, 0.34f}, {-0.42f, 0.34f}}))
                            .Inflated(g.L(0.03f));
    const Shape trunk = g.Box(-0.07f, 0.3f, 0.14f, 0.14f, 0.02f);
    const Shape star = Shape::Star(g.P(0, -0.38f), 5, g.L(0.14f), g.L(0.06f));
    canvas.Shadow(tiers.Union(trunk), {0, 3}, 3, Palette::Shadow);
    canvas.Fill(tiers.Union(trunk).Union(star).Inflated(3), Palette::Ink);
    // The trunk starts at 0.3, above the lowest tier's base at 0.34, so the tiers painted next
    // hide its top.
    canvas.Fill(trunk, Palette::Brown);
    canvas.Fill(tiers, Paint::Linear(g.P(0, -0.34f), g.P(0, 0.34f), Palette::Lime, Palette::Green));
    // The first entry spells out std::tuple so that the list's element type can be deduced; the
    // others are converted to it.
    for (auto [x, y, color] : {std::tuple{-0.12f, 0.06f, Palette::Red},
                               {0.14f, 0.2f, Palette::Yellow},
                               {-0.2f, 0.28f, Palette::Sky},
                               {0.06f, -0.1f, Palette::Pink}})
        canvas.Fill(g.Circle(x, y, 0.05f), color);
    canvas.Fill(star, Palette::Yellow);
    return MakeSprite(canvas, "fir_tree");
}

std::shared_ptr<zv::Sprite> FestiveArt::Garland() {
    constexpr int kWidth = 1080, kHeight = 120;
    constexpr float kTop = 10, kSpan = 270, kSag = 46;
    PixelCanvas canvas(kWidth, kHeight);
    std::vector<Vector2> wire;
    // The width is a multiple of the step, so the last point falls exactly on x = 1080 and the
    // wire reaches the right edge.
    for (float x = 0; x <= kWidth; x += 6) wire.push_back({x, WireY(x, kTop, kSpan, kSag)});
    canvas.Fill(Shape::Polyline(wire, 5), Palette::Ink);
    constexpr Color kBulbs[] = {Palette::Red, Palette::Yellow, Palette::Green, Palette::Sky, Palette::Pink};
    int n = 0;
    // Bulbs stand 54 apart from x = 27 to 1053, which is 20 in all and five to a span. With five
    // colours, each span starts again at red.
    for (float x = 27; x < kWidth; x += 54, ++n) {
        const float y = WireY(x, kTop, kSpan, kSag);
        const Shape cap = Shape::RoundedRect(x - 7, y, 14, 12, 3);
        const Shape bulb = Shape::Ellipse({x, y + 28}, {12, 18});
        const Color color = kBulbs[n % 5];
        canvas.Shadow(bulb, {0, 0}, 14, color.WithAlpha(0.55f));
        canvas.Fill(bulb.Union(cap).Inflated(3), Palette::Ink);
        canvas.Fill(cap, Palette::GreyDark);
        // The gradient covers the bulb's full height, 28 - 18 = 10 to 28 + 18 = 46 below the wire.
        canvas.Fill(bulb, Paint::Linear({x, y + 10}, {x, y + 46}, Cartoon::Lighter(color, 0.45f), color));
        canvas.Fill(Shape::Ellipse({x - 4, y + 20}, {3, 6}), Color(1, 1, 1, 0.7f));
    }
    return MakeSprite(canvas, "garland");
}

std::shared_ptr<zv::Sprite> FestiveArt::SnowCap() {
    PixelCanvas canvas(512, 96);
    std::vector<Vector2> edge{{8, 40}};
    // A soft scalloped lower edge that drips down here and there.
    for (float x = 8; x <= 504; x += 8) {
        // The sixth power narrows each wave to a short drip: a sine of 1 gives 18 pixels, 0.5 only
        // about 0.3. Negative values are cut to 0 first, because an even power would turn them
        // into drips as well. The peaks fall near x = 28, 231 and 434.
        const float drip = 18.0f * std::pow(std::max(0.0f, std::sin(x * 0.031f + 0.7f)), 6.0f);
        edge.push_back({x, 58 + 6 * std::sin(x * 0.09f) + drip});
    }
    edge.push_back({504, 40});
    // The rectangle ends at y = 66 and the edge without a drip stays between 52 and 64, so between
    // the rounded ends it is the drips that reach below the rectangle.
    const Shape drift = Shape::RoundedRect(8, 14, 496, 52, 26).Union(Shape::Polygon(edge));
    canvas.Shadow(drift, {0, 4}, 6, Palette::Shadow);
    canvas.Fill(drift.Inflated(3), Palette::Ink.WithAlpha(0.8f));
    canvas.Fill(drift, Paint::Linear({0, 14}, {0, 86}, Palette::White, kSnowShade));
    Cartoon::Gloss(canvas, drift, 0.35f);
    return MakeSprite(canvas, "snow_cap");
}

}  // namespace game::art
