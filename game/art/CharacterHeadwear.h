#pragma once

#include "engine/render/PixelCanvas.h"
#include "game/art/ArtGrid.h"
#include "game/art/CharacterLook.h"

namespace game::art {

// Hats, ears, horns and the like. Some grow from behind the head (drawn before it), others sit on
// it (drawn after the face). Head units; designed for a head whose top is at y = -1.
class CharacterHeadwear {
public:
    static void PaintBehind(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid,
                            float outline);
    static void PaintInFront(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid,
                             float outline);
};

}  // namespace game::art
