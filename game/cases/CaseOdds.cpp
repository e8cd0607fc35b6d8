/*
 * Turns a case's layout and the owned flags into percentages: each free slot is weighted by its
 * share of one draw, the weights are normalised over the free slots, and the result is scaled by
 * the chance of a drop.
 */
#include "game/cases/CaseOdds.h"

#include <algorithm>

namespace Assets::Scripts::Case {

CaseOdds CaseOdds::Of(CaseType type, std::int32_t price, std::int32_t lowerId, const std::vector<bool>& owned,
                      const CaseChances& chances) {
    CaseOdds odds;
    const CaseLayout layout = CaseLayout::Of(type, chances);
    // Each free slot's share of one draw; the draw repeats over owned slots, so only these count.
    std::array<double, 5> weight{};
    double total = 0.0;
    for (const RarityBand& band : layout) {
        const double perSlot = static_cast<double>(layout.RollsOf(band)) / (band.highOffset - band.lowOffset);
        for (std::int32_t offset = band.lowOffset; offset < band.highOffset; ++offset) {
            if (!layout.IsFree(lowerId, offset, owned)) continue;
            weight[static_cast<size_t>(band.rarity)] += perSlot;
            total += perSlot;
        }
    }
    // No reachable slot is free, so the opening gives gems only; leaving here also keeps the
    // division by total from meeting zero.
    if (total <= 0.0) {
        odds.gems = 100.0;
        return odds;
    }
    // A bound of 20 succeeds on rolls 0 to 20, so drop is 21 / 100 = 0.21 and gems take 79
    // percent.
    const double drop = price == 0 ? 1.0
                                   : std::clamp(chances.drop + 1, 0, CaseLayout::kRolls) /
                                         static_cast<double>(CaseLayout::kRolls);
    for (size_t r = 0; r < weight.size(); ++r) odds.rarity[r] = 100.0 * drop * weight[r] / total;
    odds.gems = 100.0 * (1.0 - drop);
    return odds;
}

}  // namespace Assets::Scripts::Case
