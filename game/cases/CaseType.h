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

}  // namespace Assets::Scripts::Case
