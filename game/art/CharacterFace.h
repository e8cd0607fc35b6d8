#pragma once

#include "engine/render/PixelCanvas.h"
#include "game/art/ArtGrid.h"
#include "game/art/CharacterLook.h"

namespace game::art {

// Eyes, mouth and cheeks of a character, in head units around the head's centre; `eyeLine` is
// the eyes' height.
class CharacterFace {
public:
    static void Paint(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& grid, float eyeLine);

private:
    static void Eyes(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, float eyeLine);
    static void Mouth(zv::PixelCanvas& canvas, const CharacterLook& look, const ArtGrid& g, float y);
};

}  // namespace game::art
