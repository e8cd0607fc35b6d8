#include "fuzz/FuzzTargets.h"
#include "game/core/PreferenceArrays.h"

#include <string_view>

namespace zv::fuzz {
namespace {

constexpr const char* kKey = "fuzz";

// The decoded value, or nothing for damage (the decoders' nullopt or empty result) and for text
// that is not Base64 (their documented exception).
template <typename Decode>
auto DecodeOrNothing(Decode decode) -> decltype(std::optional(decode())) {
    try {
        return decode();
    } catch (const std::invalid_argument&) {  // not Base64: the callers' documented failure
        return std::nullopt;
    }
}

}  // namespace

void FuzzPreferenceArrays(const std::uint8_t* data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const auto flags = DecodeOrNothing([&] { return PreferenceArrays::DecodeBoolArray(kKey, value); });
    if (flags) {
        const std::string stored = PreferenceArrays::EncodeBoolArray(*flags);
        Check(PreferenceArrays::DecodeBoolArray(kKey, stored) == flags,
              "a written bool array reads back the same");
    }
    const auto entries = DecodeOrNothing([&] { return PreferenceArrays::DecodeStringArray(kKey, value); });
    if (entries && !entries->empty()) {
        const std::optional<std::string> stored =
            PreferenceArrays::EncodeStringArray(kKey, {entries->begin(), entries->end()});
        Check(stored.has_value(), "entries read from a text array can be written again");
        Check(PreferenceArrays::DecodeStringArray(kKey, *stored) == *entries,
              "a written text array reads back the same");
    }
}

}  // namespace zv::fuzz
