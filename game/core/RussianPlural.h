#pragma once

#include <cstdint>

namespace game {

// The Russian word form that goes with the number n: `one` for 1, 21, 31 … (кейс), `few` for 2–4,
// 22–24 … (кейса), `many` for the rest, 11–14 included (кейсов).
constexpr const char* RussianPlural(std::int64_t n, const char* one, const char* few, const char* many) {
    const std::int64_t tens = (n < 0 ? -n : n) % 100;
    const std::int64_t units = tens % 10;
    if (tens >= 11 && tens <= 14) return many;
    if (units == 1) return one;
    if (units >= 2 && units <= 4) return few;
    return many;
}

}  // namespace game
