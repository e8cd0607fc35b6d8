/*
 * Selects which of its two jobs a border trigger does.
 */
#pragma once

#include <cstdint>

namespace Assets::Src::Scripts::Zorb_Run {

enum class BorderType : std::int32_t { Left_side = 0, Right_side = 1 };

}  // namespace Assets::Src::Scripts::Zorb_Run
