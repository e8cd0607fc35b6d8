#pragma once

#include "engine/core/Color.h"
#include "game/art/Palette.h"
#include "game/art/PortraitArt.h"

namespace game::art {

// The colour that stands for a rarity on glows and placeholders (Default's for None).
constexpr zv::Color RarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Epic:
            return Palette::RarityEpic;
        case Rarity::Legendary:
            return Palette::RarityLegendary;
        case Rarity::Monochromatic:
            return Palette::RarityMonochromatic;
        default:
            return Palette::RarityDefault;
    }
}

}  // namespace game::art
