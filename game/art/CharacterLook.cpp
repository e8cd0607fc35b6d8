/*
 * Turns a brawler id into a fixed set of looks and derives variants from it. ForId seeds a
 * generator from the id and fills in the genes; Skin mixes two such results, and Monochrome
 * returns a grey copy. Painters pass fixed colours through Tint, which follows that copy's flag.
 */
#include "game/art/CharacterLook.h"

#include "engine/core/Random.h"
#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::art {
namespace {

std::uint64_t SeedOf(int id) {
    // Going through 32 unsigned bits keeps a negative id well defined, and the product wraps
    // harmlessly. Changing either constant reshuffles every character's random genes.
    return 0xB5A7'0000'0000ULL ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ULL);
}

int Wrap(long long v, int n) {
    // The remainder keeps the sign of v in C++, so n is added: -3 with n = 10 gives -3 + 10 = 7.
    return static_cast<int>(((v % n) + n) % n);
}

zv::Color Grey(zv::Color c, float contrast) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // Brightness 0.55 maps to mid grey and contrast stretches the distance from it: 0.8 at
    // contrast 1.4 gives 0.5 + 0.35 = 0.85.
    const float g = std::clamp(0.5f + (y - 0.55f) * contrast, 0.05f, 0.97f);
    return {g, g, g, c.a};
}

}  // namespace

CharacterLook CharacterLook::ForId(int id) {
    zv::Random rng(SeedOf(id));
    CharacterLook look;
    // Figure and colour step through their ranges, so the ten brawlers of a case all differ.
    look.silhouette = Wrap(3LL * id, kSilhouettes);
    const int colour = Wrap(5LL * id + id / 14, static_cast<int>(Palette::Bodies.size()));
    look.body = Palette::Bodies[static_cast<size_t>(colour)];
    look.accent = Palette::Bodies[static_cast<size_t>(
        Wrap(colour + rng.NextInt(4, 10), static_cast<int>(Palette::Bodies.size())))];
    look.backdrop =
        Palette::Bodies[static_cast<size_t>(Wrap(colour + 7, static_cast<int>(Palette::Bodies.size())))];
    // Each draw advances the generator, so adding or reordering draws changes the genes that
    // follow.
    look.headwear = rng.NextInt(0, kHeadwear);
    look.eyes = rng.NextInt(0, kEyes);
    look.mouth = rng.NextInt(0, kMouths);
    look.pattern = rng.NextInt(0, kPatterns);
    look.neckwear = rng.NextInt(0, kNeckwear);
    look.blush = rng.NextInt(0, 2) == 1;
    look.headSize = rng.NextFloat(0.9f, 1.1f);
    look.eyeSpacing = rng.NextFloat(0.3f, 0.42f);
    look.eyeSize = rng.NextFloat(0.85f, 1.2f);
    look.gaze = rng.NextFloat(-1.0f, 1.0f);
    return look;
}

CharacterLook CharacterLook::Skin(int baseId, int skinId) {
    CharacterLook look = ForId(baseId);
    const CharacterLook other = ForId(skinId);
    look.body = other.body;
    look.accent = other.accent;
    look.backdrop = other.backdrop;
    // If both wear the same, the next kind is taken so the skin still differs; the last one, 11,
    // wraps to 0, bare-headed.
    look.headwear = other.headwear == look.headwear ? (look.headwear + 1) % kHeadwear : other.headwear;
    look.neckwear = other.neckwear;
    look.pattern = other.pattern;
    return look;
}

zv::Color CharacterLook::Tint(zv::Color c) const {
    return monochrome ? Grey(c, 1.2f) : c;
}

CharacterLook CharacterLook::Monochrome() const {
    CharacterLook look = *this;
    look.monochrome = true;
    // Body and accent become pure greys, so comparing red alone is enough below. Body 0.7 with
    // accent 0.6 is too close, and the accent turns charcoal.
    look.body = Grey(body, 1.4f);
    look.accent = Grey(accent, 1.4f);
    // Keep the figure and its trimmings apart in brightness.
    if (std::fabs(look.accent.r - look.body.r) < 0.3f)
        look.accent = look.body.r > 0.5f ? Grey(Palette::Charcoal, 1) : zv::Color::White();
    look.backdrop = Grey(backdrop, 0.8f);
    return look;
}

}  // namespace game::art
