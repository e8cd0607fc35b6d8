/*
 * Parses raw bytes as a date, drops what is refused, then writes and reads the value again. The
 * comparison is with the first written text, not the input, which may spell the same date
 * differently.
 */
#include "engine/core/DateTime.h"
#include "fuzz/FuzzTargets.h"

#include <string_view>

namespace zv::fuzz {

void FuzzDate(const std::uint8_t* data, std::size_t size) {
    const std::optional<DateTime> value =
        DateTime::ParseRoundTrip({reinterpret_cast<const char*>(data), size});
    if (!value) return;
    const std::string text = value->ToRoundTripString();
    const std::optional<DateTime> back = DateTime::ParseRoundTrip(text);
    Check(back.has_value(), "a written date reads back");
    // Ticks alone would miss a changed Kind.
    Check(back->Ticks() == value->Ticks() && back->Kind() == value->Kind(),
          "a written date reads back the same");
    Check(back->ToRoundTripString() == text, "a date read back writes the same text");
}

}  // namespace zv::fuzz
