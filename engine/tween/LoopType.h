#pragma once

#include <cstdint>

namespace zv {

// How a looping tween begins its next loop: from the start again, back and forth, or from where the
// last loop ended (each loop adds the whole change once more).
enum class LoopType : std::int32_t { Restart, Yoyo, Incremental };

}  // namespace zv
