/*
 * Describes how a case shares its rolls and slots among the rarities. Of builds an ordered list of
 * bands, each with the last roll it covers and a half-open range of slot offsets from the case's
 * lowest id. BandOf, RollsOf and AnyFree walk that list in order, so the bands' order is part of
 * the result. CatalogueId separately maps a slot to the brawler it shows, and RangeProblem checks
 * that a case's ids fit both spaces.
 */
#include "game/cases/CaseLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace Assets::Scripts::Case {
namespace {

using Rarity = BrawlerRarityType;

constexpr std::int32_t kLastRoll = CaseLayout::kRolls - 1;

// The shift from slot id to catalogue id; d counts the slots from the won one up to HigherID.
std::int32_t CatalogueShift(CaseType type, std::int32_t d) {
    const bool inRange = d >= 0 && d <= 9;
    switch (type) {
        case CaseType::Monochromatic_3x5:
            return 10;
        case CaseType::Monochromatic_3x5_before150:
            // Slot plus shift comes to 2 * HigherID - slot - 4, so the ten slots show their
            // brawlers in reverse. With HigherID 149, slot 149 shows 145 and slot 140 shows 154.
            return inRange ? 2 * d - 4 : 0;
        case CaseType::Monochromatic_3x5_after150_before160:
            return inRange ? 2 * d + 1 : 0;
        case CaseType::Monochromatic_after70:
        case CaseType::Classic_after70_before110:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

// The chances are used as last rolls, not as widths, so they are expected to rise from the rarest
// band to the commonest. The closing Default band reaches kLastRoll and takes whatever the others
// leave. The highest offset must agree with SlotCount: 20 for Mega, 10 otherwise.
CaseLayout CaseLayout::Of(CaseType type, const CaseChances& c) {
    CaseLayout layout;
    if (CheckClassicCaseType(type)) {
        // The first slot is the legendary; Classic has one epic slot more than the other two.
        const std::int32_t epicEnd = type == CaseType::Classic ? 5 : 4;
        layout.Add(Rarity::Legendary, c.legendary, 0, 1);
        layout.Add(Rarity::Epic, c.epic, 1, epicEnd);
        layout.Add(Rarity::Default, kLastRoll, epicEnd, 10);
    } else if (type == CaseType::Mega) {
        // Two legendaries: the rarest rolls pick either, the others only the second.
        layout.Add(Rarity::Legendary, c.monochromatic, 0, 2);
        layout.Add(Rarity::Legendary, c.legendary, 1, 2);
        layout.Add(Rarity::Epic, c.epic, 2, 8);
        layout.Add(Rarity::Default, kLastRoll, 8, 20);
    } else {
        const std::int32_t epicEnd = type == CaseType::Monochromatic ? 6 : 5;
        layout.Add(Rarity::Monochromatic, c.monochromatic, 0, 1);
        layout.Add(Rarity::Legendary, c.legendary, 1, 2);
        layout.Add(Rarity::Epic, c.epic, 2, epicEnd);
        layout.Add(Rarity::Default, kLastRoll, epicEnd, 10);
    }
    return layout;
}

void CaseLayout::Add(BrawlerRarityType rarity, std::int32_t lastRoll, std::int32_t low, std::int32_t high) {
    bands_[static_cast<size_t>(count_++)] = {rarity, lastRoll, low, high};
}

std::int32_t CaseLayout::SlotCount(CaseType type) {
    return type == CaseType::Mega ? 20 : 10;
}

std::int32_t CaseLayout::CatalogueId(CaseType type, std::int32_t higherId, std::int32_t slot) {
    return slot + CatalogueShift(type, higherId - slot);
}

std::optional<std::string> CaseLayout::RangeProblem(CaseType type, std::int32_t lowerId,
                                                    std::int32_t higherId, std::int32_t slotCount,
                                                    std::int32_t catalogueCount) {
    // Both ends belong to the case, so ten slots span 9: LowerID 20 needs HigherID 29, or 39 for
    // Mega.
    const std::int32_t span = SlotCount(type) - 1;
    if (higherId != lowerId + span)
        return fmt::format("HigherID {} is not LowerID {} + {}", higherId, lowerId, span);
    if (lowerId < 0 || higherId >= slotCount)
        return fmt::format("slots {} to {} reach outside the {} slots", lowerId, higherId, slotCount);
    for (std::int32_t slot = lowerId; slot <= higherId; ++slot) {
        // The shift can leave the catalogue even when the slots are in range: with a shift of 5
        // and 80 brawlers, slot 75 would show 80 and is reported.
        const std::int32_t id = CatalogueId(type, higherId, slot);
        if (id < 0 || id >= catalogueCount)
            return fmt::format("slot {} shows brawler {}, outside the {} of the catalogue", slot, id,
                               catalogueCount);
    }
    return std::nullopt;
}

const RarityBand& CaseLayout::BandOf(std::int32_t roll) const {
    for (const RarityBand& band : *this)
        if (roll <= band.lastRoll) return band;
    // A roll beyond every threshold counts for the last band.
    return bands_[static_cast<size_t>(count_ - 1)];
}

// Counts the rolls BandOf would give this band. Last rolls of 4 and 24 give 5 and 20 rolls; 10
// followed by 5 gives 11 and 0, since the first band has already taken them. The band is
// recognised by its address, so it must be a reference into this layout; a copy gets 0.
std::int32_t CaseLayout::RollsOf(const RarityBand& band) const {
    std::int32_t previous = -1;
    for (const RarityBand& b : *this) {
        const std::int32_t last = std::min(std::max(b.lastRoll, previous), kLastRoll);
        if (&b == &band) return last - previous;
        previous = last;
    }
    return 0;
}

bool CaseLayout::IsFree(std::int32_t lowerId, std::int32_t offset, const std::vector<bool>& owned) const {
    // Added in 64 bits so that a large id cannot overflow. A slot outside the owned flags counts
    // as not free.
    const std::int64_t slot = static_cast<std::int64_t>(lowerId) + offset;
    return slot >= 0 && slot < static_cast<std::int64_t>(owned.size()) && !owned[static_cast<size_t>(slot)];
}

bool CaseLayout::AnyFree(std::int32_t lowerId, const std::vector<bool>& owned) const {
    for (const RarityBand& band : *this) {
        // No roll can land in such a band, so a free brawler found only there could not be won and
        // must not count.
        if (RollsOf(band) == 0) continue;
        for (std::int32_t offset = band.lowOffset; offset < band.highOffset; ++offset)
            if (IsFree(lowerId, offset, owned)) return true;
    }
    return false;
}

}  // namespace Assets::Scripts::Case
