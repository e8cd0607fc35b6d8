#pragma once

#include <cstdint>

namespace Assets::Scripts::Case {

// The kind of a case: its rarity layout and how its slot ids map to catalogue ids.
enum class CaseType : std::int32_t {
    Classic = 0,
    Monochromatic = 1,
    Monochromatic_3x5 = 2,
    Monochromatic_3x5_before150 = 3,
    Monochromatic_3x5_after150_before160 = 4,
    Monochromatic_after70 = 5,
    Classic_before110 = 6,
    Mega = 7,
    Classic_after70_before110 = 8,
    Monochromatic_H2O = 9,
};

// The classic group: a legendary at the first slot and no monochromatic brawler.
constexpr bool CheckClassicCaseType(CaseType type) {
    return type == CaseType::Classic || type == CaseType::Classic_before110 ||
           type == CaseType::Classic_after70_before110;
}

// The legacy monochromatic group: a monochromatic and a legendary brawler, three epic slots.
constexpr bool CheckLegacyMonochromaticCaseType(CaseType type) {
    return type == CaseType::Monochromatic_3x5 || type == CaseType::Monochromatic_3x5_before150 ||
           type == CaseType::Monochromatic_3x5_after150_before160 ||
           type == CaseType::Monochromatic_after70 || type == CaseType::Monochromatic_H2O;
}

}  // namespace Assets::Scripts::Case
