/*
 * Paints two kinds of ground: full-screen backgrounds picked from a table of colours and patterns,
 * and square backdrops coloured by rarity. Both build up from a gradient through translucent white
 * light to scattered detail, so the order of the fills matters. The random detail comes from a
 * generator seeded by the id or the rarity. That keeps a picture the same however often its recipe
 * runs, which the kit relies on, as it runs each recipe once dry and again to paint.
 */
#include "game/art/BackgroundArt.h"
#include "game/art/ArtTypes.h"

#include "engine/core/Random.h"
#include "game/art/ArtSprite.h"
#include "game/art/BackgroundPatterns.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <string>

namespace game::art {

namespace {

// One row of the table below, whose index is the background's id. The bottom colour does double
// duty: it ends the gradient and is also handed to both pattern layers.
struct Recipe {
    Color top;
    Color bottom;
    Pattern pattern;
    Pattern extra;  // a second layer for the dearer grounds
};

// Free (0–3), coin (4–15) and gem (16–31) grounds: the dearer, the richer.
constexpr Recipe kRecipes[BackgroundArt::kCount] = {
    {Palette::Sky, Palette::Blue, Pattern::Dots, Pattern::None},
    {Palette::Pink, Palette::Purple, Pattern::Dots, Pattern::None},
    {Palette::Lime, Palette::Teal, Pattern::Stripes, Pattern::None},
    {Palette::Yellow, Palette::Orange, Pattern::Rings, Pattern::None},
    {Palette::Teal, Palette::Navy, Pattern::Bubbles, Pattern::None},
    {Palette::Orange, Palette::Red, Pattern::Chevrons, Pattern::None},
    {Palette::Sky, Palette::Sky, Pattern::Clouds, Pattern::Hills},
    {Palette::Purple, Palette::Navy, Pattern::Stars, Pattern::None},
    {Palette::Cream, Palette::Pink, Pattern::Diamonds, Pattern::None},
    {Palette::Green, Palette::Teal, Pattern::Waves, Pattern::None},
    {Palette::Blue, Palette::Purple, Pattern::Stripes, Pattern::Dots},
    {Palette::Yellow, Palette::Pink, Pattern::Confetti, Pattern::None},
    {Palette::Red, Palette::Purple, Pattern::Rings, Pattern::Stars},
    {Palette::Sky, Palette::Teal, Pattern::Waves, Pattern::Bubbles},
    {Palette::Lime, Palette::Green, Pattern::Diamonds, Pattern::Hills},
    {Palette::Pink, Palette::Orange, Pattern::Chevrons, Pattern::Confetti},
    {Palette::Navy, Palette::Ink, Pattern::Stars, Pattern::Hills},
    {Palette::Magenta, Palette::Purple, Pattern::Sunburst, Pattern::Stars},
    {Palette::Gold, Palette::Orange, Pattern::Sunburst, Pattern::Confetti},
    {Palette::Teal, Palette::Blue, Pattern::Bubbles, Pattern::Waves},
    {Palette::Sky, Palette::Pink, Pattern::Clouds, Pattern::Stars},
    {Palette::Purple, Palette::Magenta, Pattern::Diamonds, Pattern::Stars},
    {Palette::Green, Palette::Navy, Pattern::Hills, Pattern::Stars},
    {Palette::Red, Palette::Orange, Pattern::Sunburst, Pattern::Dots},
    {Palette::Blue, Palette::Navy, Pattern::Rings, Pattern::Bubbles},
    {Palette::Yellow, Palette::Lime, Pattern::Confetti, Pattern::Stripes},
    {Palette::Pink, Palette::Magenta, Pattern::Waves, Pattern::Stars},
    {Palette::Charcoal, Palette::Ink, Pattern::Diamonds, Pattern::Confetti},
    {Palette::Sky, Palette::Purple, Pattern::Sunburst, Pattern::Clouds},
    {Palette::Orange, Palette::Magenta, Pattern::Hills, Pattern::Sunburst},
    {Palette::Teal, Palette::Green, Pattern::Stars, Pattern::Waves},
    {Palette::Gold, Palette::Red, Pattern::Sunburst, Pattern::Stars},
};

}  // namespace

std::shared_ptr<zv::Sprite> BackgroundArt::Background(int id) {
    // Brings any id into the table, negative ones too, where a plain remainder would be negative.
    // With 32 rows, 33 gives 1, and -1 gives -1 + 32 = 31.
    const Recipe& r = kRecipes[((id % kCount) + kCount) % kCount];
    zv::PixelCanvas canvas(kWidth, kHeight);
    canvas.Fill(Shape::Rect(0, 0, kWidth, kHeight),
                Paint::Linear({0, 0}, {0, kHeight}, Cartoon::Lighter(r.top, 0.15f),
                              Cartoon::Darker(r.bottom, 0.08f)));
    // A soft light centred 30% of the way along the height. Its alpha falls from 0.22 to 0 exactly
    // at the circle's edge, so no rim shows.
    canvas.Fill(Shape::Circle({kWidth / 2.0f, kHeight * 0.3f}, kHeight * 0.55f),
                Paint::Radial({kWidth / 2.0f, kHeight * 0.3f}, kHeight * 0.55f, Color(1, 1, 1, 0.22f),
                              Color(1, 1, 1, 0)));
    // Seeded with the id as given, not the wrapped one: 1 and 33 share a row but not a seed.
    zv::Random rng(std::uint64_t{0xB6C0} + static_cast<std::uint64_t>(id));
    BackgroundPatterns::Paint(canvas, r.pattern, r.bottom, rng);
    // Carries on with the same generator, so the second layer depends on how many numbers the
    // first one drew; swapping the calls can change the picture.
    BackgroundPatterns::Paint(canvas, r.extra, r.bottom, rng);
    return MakeSprite(canvas, "background_" + std::to_string(id));
}

// Rarities without a branch of their own keep the blue default and share its name. The commas make
// each branch one statement, so all three assignments hang on the condition.
std::shared_ptr<zv::Sprite> BackgroundArt::RarityBackdrop(Rarity rarity) {
    Color inner = Palette::Sky, outer = Palette::Blue;
    const char* name = "default";
    if (rarity == Rarity::Epic) inner = Color::Hex(0xD2A8FF), outer = Palette::Purple, name = "epic";
    if (rarity == Rarity::Legendary)
        inner = Color::Hex(0xFFF1A8), outer = Palette::Orange, name = "legendary";
    // White and greys, so the colour cycle tinting it shows true.
    if (rarity == Rarity::Monochromatic)
        inner = Palette::White, outer = Color::Hex(0x9A9AA8), name = "monochromatic";
    constexpr float kSize = 384;
    const Vector2 c{kSize / 2, kSize / 2};
    zv::PixelCanvas canvas(static_cast<int>(kSize), static_cast<int>(kSize));
    // The radius is 0.72 × 384, about 276, just over the 272 from centre to corner, so the outer
    // colour is all but reached in the corners.
    canvas.Fill(Shape::Rect(0, 0, kSize, kSize), Paint::Radial(c, kSize * 0.72f, inner, outer));
    canvas.Fill(Shape::Sunburst(c, kSize, 18, 0.5f),
                Paint::Radial(c, kSize * 0.7f, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.08f)));
    canvas.Fill(Shape::Circle(c, kSize * 0.3f),
                Paint::Radial(c, kSize * 0.3f, Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0)));
    zv::Random rng(std::uint64_t{0x5A4C} + static_cast<std::uint64_t>(rarity));
    for (int i = 0; i < 14; ++i) {
        // Stars measure at most 12 and keep 30 from the edges, which leaves at least 18 pixels
        // clear. The draws run in a fixed order, x, y, then size; changing it would move every
        // star.
        const Vector2 p{rng.NextFloat(30, kSize - 30), rng.NextFloat(30, kSize - 30)};
        const float r = rng.NextFloat(5, 12);
        canvas.Fill(Shape::Star(p, 4, r, r * 0.25f), Color(1, 1, 1, 0.8f));
    }
    return MakeSprite(canvas, std::string("rarity_backdrop_") + name);
}

}  // namespace game::art
