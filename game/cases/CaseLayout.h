#pragma once

#include "game/cases/BrawlerRarityType.h"
#include "game/cases/CaseType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Case {

// The roll bounds of an opening. A roll is a uniform integer 0 to 99 that succeeds when it is at
// most the bound, so a bound c succeeds c + 1 times in 100.
struct CaseChances {
    std::int32_t monochromatic = 1;
    std::int32_t legendary = 5;
    std::int32_t epic = 25;
    // Whether a priced case gives a brawler at all.
    std::int32_t drop = 20;
};

// One branch of a case's draw: the rarity rolls above the previous band's bound up to lastRoll
// give `rarity`, at an offset from LowerID uniform in [lowOffset, highOffset).
struct RarityBand {
    BrawlerRarityType rarity = BrawlerRarityType::None;
    std::int32_t lastRoll = 0;
    std::int32_t lowOffset = 0;
    std::int32_t highOffset = 0;
};

// The rarity layout of a case type: which rarity each roll gives and at which offsets from the
// case's first slot. The draw, the availability check and the odds panel all read it.
class CaseLayout {
public:
    static constexpr std::int32_t kRolls = 100;

    static CaseLayout Of(CaseType type, const CaseChances& chances);
    // Slots a case of this type covers: 20 for Mega, 10 for every other type.
    static std::int32_t SlotCount(CaseType type);
    // The catalogue id under which a won slot is shown, paid for and remembered: the slot id,
    // moved by a fixed amount or reversed within the range for four older types.
    static std::int32_t CatalogueId(CaseType type, std::int32_t higherId, std::int32_t slot);
    // Why a tile's range cannot be opened (HigherID not LowerID + 9 or + 19, slots outside the
    // profile's `slotCount`, a shown id outside the `catalogueCount` brawlers), or nullopt.
    static std::optional<std::string> RangeProblem(CaseType type, std::int32_t lowerId, std::int32_t higherId,
                                                   std::int32_t slotCount, std::int32_t catalogueCount);

    // The band a rarity roll (0 to 99) falls in.
    const RarityBand& BandOf(std::int32_t roll) const;
    // Rolls out of 100 that fall in a band.
    std::int32_t RollsOf(const RarityBand& band) const;
    const RarityBand* begin() const { return bands_.data(); }
    const RarityBand* end() const { return bands_.data() + count_; }

    // A slot the draw can give: one of the layout's offsets from lowerId, inside the owned flags
    // and not owned yet.
    bool IsFree(std::int32_t lowerId, std::int32_t offset, const std::vector<bool>& owned) const;
    // Some slot the draw can reach is free, so re-drawing until a free slot comes up ends.
    bool AnyFree(std::int32_t lowerId, const std::vector<bool>& owned) const;

private:
    void Add(BrawlerRarityType rarity, std::int32_t lastRoll, std::int32_t low, std::int32_t high);

    std::array<RarityBand, 4> bands_{};
    std::int32_t count_ = 0;
};

}  // namespace Assets::Scripts::Case
