#pragma once

#include <cstdint>

namespace Assets::Scripts {

// Rarity of a brawler. Per-rarity interface arrays are indexed by display slot = 4 - value.
enum class BrawlerRarityType : std::int32_t {
    None = 0,  // the opening gave no brawler
    Default = 1,
    Epic = 2,
    Legendary = 3,
    Monochromatic = 4,
};

}  // namespace Assets::Scripts
