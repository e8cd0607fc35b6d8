/*
 * Paints a profile picture in layers: a shaded disc, a character clipped to it, then a white ring
 * between two ink lines. The look and the ground colour both derive from the index.
 */
#include "game/art/AvatarArt.h"
#include "game/art/ArtTypes.h"

#include "game/art/ArtSprite.h"
#include "game/art/Cartoon.h"
#include "game/art/CharacterArt.h"
#include "game/art/Palette.h"

#include <string>

namespace game::art {

std::shared_ptr<zv::Sprite> AvatarArt::Avatar(int index) {
    // Their own characters, apart from the brawlers' ids.
    CharacterLook look = CharacterLook::ForId(100000 + index * 7);
    look.headwear = index % 3 == 0 ? 0 : look.headwear;
    const Color ground =
        Palette::Bodies[static_cast<size_t>((index * 3 + 5) % static_cast<int>(Palette::Bodies.size()))];
    zv::PixelCanvas canvas(128, 128);
    const Shape disc = Shape::Circle({64, 62}, 54);
    canvas.Fill(disc, zv::Paint::Radial({64, 44}, 70, Cartoon::Lighter(ground, 0.5f), ground));
    CharacterArt::Paint(canvas, look, {{64, 66}, 33}, 128);
    // Clipping must precede the rings: the outer ink line belongs to a disc of radius 57, beyond
    // the 54 kept here, and would be cut away.
    canvas.KeepInside(disc);
    canvas.Fill(disc.Border(6), Palette::White);
    canvas.Fill(disc.Inflated(3).Border(2.5f), Palette::Ink);
    canvas.Fill(disc.Inflated(-3).Border(2.5f), Palette::Ink);
    return MakeSprite(canvas, "avatar_" + std::to_string(index));
}

}  // namespace game::art
