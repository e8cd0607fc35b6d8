/*
 * Paints the loading screens' grounds and turns the text of their descriptions into patterns and
 * colours. Paint lays translucent layers over an opaque-area gradient fill in a fixed order, while
 * Grounds wraps one deferred Paint call per recipe. The two parsers return nothing for text they
 * don't know, which leaves the choice of a fallback to the caller.
 */
#include "game/art/LoadingBackgroundArt.h"
#include "game/art/ArtTypes.h"

#include "engine/core/Random.h"
#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/Palette.h"

#include <charconv>

namespace game::art {

std::shared_ptr<zv::Sprite> LoadingBackgroundArt::Paint(const LoadingBackgroundRecipe& r) {
    constexpr float w = kWidth, h = kHeight;
    PixelCanvas canvas(kWidth, kHeight);
    canvas.Fill(Shape::Rect(0, 0, w, h), Paint::Linear({0, 0}, {0, h}, r.top, r.bottom));
    // Seeding from the name makes the random parts of the pattern repeatable for a recipe;
    // renaming it can change them.
    zv::Random rng(zv::Random::SeedOf(r.name));
    BackgroundPatterns::Paint(canvas, r.pattern, r.bottom, rng);
    // A soft sunburst behind the picture in the middle of the screen.
    const Vector2 halo{w / 2, h * kHaloHeight};
    // About 223 pixels, more than half the width of 360, so the burst runs off both sides.
    const float radius = w * 0.62f;
    canvas.Fill(Shape::Circle(halo, radius),
                Paint::Radial(halo, radius, Color(1, 1, 1, 0.30f), Color(1, 1, 1, 0)));
    canvas.Fill(Shape::Sunburst(halo, radius, 18, 0.45f),
                Paint::Radial(halo, radius, Color(1, 1, 1, 0.34f), Color(1, 1, 1, 0)));
    // The foot darkens towards the ink so the white tip reads on any ground.
    canvas.Fill(
        Shape::Rect(0, h * 0.6f, w, h * 0.4f),
        Paint::Linear({0, h * 0.6f}, {0, h}, Palette::Ink.WithAlpha(0), Palette::Ink.WithAlpha(0.65f)));
    return MakeSprite(canvas, "loading_" + r.name);
}

std::vector<std::shared_ptr<zv::Sprite>> LoadingBackgroundArt::Grounds(
    const std::vector<LoadingBackgroundRecipe>& recipes) {
    std::vector<std::shared_ptr<zv::Sprite>> sprites;
    // Each closure captures its recipe by value, since it may run long after the caller's vector
    // is gone.
    for (const LoadingBackgroundRecipe& r : recipes)
        sprites.push_back(PaintedOnFirstUse([r] { return Paint(r); }));
    return sprites;
}

// Names match exactly, including case, and "zigzag" stands for Chevrons. An unknown name gives no
// value rather than Pattern::None.
std::optional<Pattern> LoadingBackgroundArt::PatternNamed(std::string_view name) {
    if (name == "dots") return Pattern::Dots;
    if (name == "stripes") return Pattern::Stripes;
    if (name == "stars") return Pattern::Stars;
    if (name == "zigzag") return Pattern::Chevrons;
    if (name == "bubbles") return Pattern::Bubbles;
    return std::nullopt;
}

std::optional<zv::Color> LoadingBackgroundArt::ParseColor(std::string_view hex) {
    constexpr size_t kDigits = 6;
    if (hex.size() != kDigits + 1 || hex.front() != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = hex.data() + hex.size();
    const auto [at, ec] = std::from_chars(hex.data() + 1, end, rgb, 16);
    // Parsing stops at the first character that isn't a hex digit, so "#12G456" is caught by the
    // end check even though "12" was read without an error.
    if (ec != std::errc() || at != end) return std::nullopt;
    return Color::Hex(rgb);
}

}  // namespace game::art
