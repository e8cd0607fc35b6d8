#pragma once

#include "engine/render/Sprite.h"
#include "game/art/CharacterLook.h"

#include <memory>
#include <string>

namespace game::art {

// Rarity as the frame shows it; the values are the brawler rarity's.
enum class Rarity { None = 0, Default = 1, Epic = 2, Legendary = 3, Monochromatic = 4 };

// Brawler portraits: the character of an id on a card whose frame and backdrop rise in splendour
// with the rarity (blue, purple with gems, gold with a star, black and white). 256 × 256.
class PortraitArt {
public:
    static constexpr int kSize = 256;

    // Rarity None gives the character alone on a transparent ground (mini-game players).
    static std::shared_ptr<zv::Sprite> Portrait(int id, Rarity rarity);
    // A skin: the figure of `baseId` dressed as `skinId`.
    static std::shared_ptr<zv::Sprite> Skin(int baseId, int skinId, Rarity rarity);
    static std::shared_ptr<zv::Sprite> FromLook(const CharacterLook& look, Rarity rarity, std::string name);
};

}  // namespace game::art
