#pragma once

#include "game/cases/CaseLayout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Assets::Scripts::Case {

// What one opening of a case gives, in percent, for a player who owns the given slots: a brawler
// of each rarity or gems. Owned slots are re-drawn, so the odds follow the collection.
struct CaseOdds {
    // By BrawlerRarityType value; None stays 0.
    std::array<double, 5> rarity{};
    double gems = 0.0;

    static CaseOdds Of(CaseType type, std::int32_t price, std::int32_t lowerId,
                       const std::vector<bool>& owned, const CaseChances& chances);
};

}  // namespace Assets::Scripts::Case
