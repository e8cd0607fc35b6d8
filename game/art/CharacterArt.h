#pragma once

#include "engine/render/PixelCanvas.h"
#include "game/art/ArtGrid.h"
#include "game/art/CharacterLook.h"

#include <optional>

namespace game::art {

// Paints a character: body, head of its silhouette, markings, face and headwear, in the house
// style. The grid's origin is the head's centre and its unit the head's radius in pixels. With
// `cutAt` (a canvas y) the body runs down and is cut there, as in a bust; without, the whole
// figure stands on a short rounded body about two units below the head's centre.
class CharacterArt {
public:
    static void Paint(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid,
                      std::optional<float> cutAt = std::nullopt);

    // The head alone, in head units (also used for avatars' framing).
    static zv::Shape Head(const CharacterLook& look, const ArtGrid& grid);
    // Top of the head in head units (where headwear sits), and the eyes' height.
    static float HeadTop(int silhouette);
    static float EyeLine(int silhouette);

    // An outlined part: ink rim of `outline` pixels, then the lit fill.
    static void Part(zv::PixelCanvas& canvas, const zv::Shape& shape, zv::Color color, float outline);
};

}  // namespace game::art
