/*
 * Builds a rarity's glow from three layers on one transparent canvas: a disc in the rarity's
 * colour, then white rays and a white core, both added to the light beneath.
 */
#include "game/art/GlowArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/RarityColor.h"

#include <string>

namespace game::art {

std::shared_ptr<zv::Sprite> GlowArt::RarityGlow(Rarity rarity) {
    constexpr float kR = kSize / 2.0f;
    const Vector2 centre{kR, kR};
    const Color color = RarityColor(rarity);
    PixelCanvas canvas(kSize, kSize);
    // Alpha reaches 0 exactly at the disc's radius, so the circle shows no edge.
    canvas.Fill(Shape::Circle(centre, kR), Paint::Radial(centre, kR,
                                                         {{0.0f, color.WithAlpha(0.95f)},
                                                          {0.45f, color.WithAlpha(0.6f)},
                                                          {1.0f, color.WithAlpha(0.0f)}}));
    canvas.Fill(Shape::Sunburst(centre, kR, 16, 0.4f),
                Paint::Radial(centre, kR, Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0.0f)),
                {.blend = zv::BlendMode::Add});
    // The core ends at 0.45 of the radius, about 115 pixels, where the disc's middle colour stop
    // also lies.
    canvas.Fill(Shape::Circle(centre, kR * 0.45f),
                Paint::Radial(centre, kR * 0.45f, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.0f)),
                {.blend = zv::BlendMode::Add});
    return MakeSprite(canvas, "glow_" + std::to_string(static_cast<int>(rarity)));
}

}  // namespace game::art
