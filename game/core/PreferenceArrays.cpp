/*
 * Turns bool and text arrays into single strings for the preference store and back, using its own
 * Base64 codec. Setters encode and then store; getters check that the key exists, fetch the text
 * and decode it. The first byte of a record names the kind of array, so each decoder can refuse
 * the other's values. Text lengths count UTF-16 units while the text is kept as UTF-8 bytes, so
 * encoder and decoder both measure through SequenceLength(). Damaged content is logged here, but
 * bad Base64 leaves the decoders as an exception, which only ReadBoolArray() catches.
 */
#include "game/core/PreferenceArrays.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kBoolArrayType = 2;
constexpr std::uint8_t kStringArrayType = 3;
constexpr size_t kBoolHeaderSize = 5;  // type byte + int32 count
// The shortest record is the type byte alone, which takes four Base64 characters: an empty text
// array is stored as "Aw==|", with the separator at index 4.
constexpr size_t kSeparatorMinPosition = 4;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const Bytes& bytes) {
    std::string out;
    // Four characters for every group of three bytes, a partial group included: 5 bytes give (5 +
    // 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        for (size_t k = 0; k < 4; ++k) {
            // A group of n bytes fills n + 1 characters and the rest is padding, so one byte gives
            // two characters and "==".
            out += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

[[noreturn]] void NotBase64() {
    throw std::invalid_argument(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
        "padding "
        "characters, or an illegal character among the padding characters.");
}

// Standard alphabet with padding; white space is skipped, anything else malformed throws.
Bytes DecodeBase64(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    }
    // Empty text passes this test and decodes to no bytes, so callers must check the size before
    // reading the type byte.
    if (clean.size() % 4 != 0) NotBase64();
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        std::uint32_t chunk = 0;
        size_t padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=') {
                // Padding only at the end of the last group, at most two.
                if (!last || k < 2) NotBase64();
                ++padding;
                continue;
            }
            // A character after padding in the same group, as in "AA=A", is refused.
            if (padding > 0) NotBase64();
            const size_t value = kAlphabet.find(c);
            if (value == std::string_view::npos) NotBase64();
            chunk |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        // Each padding sign takes one byte off the group: none gives three bytes, one gives two,
        // two give one.
        out.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(chunk));
    }
    return out;
}

// Characters as the stored lengths count them: UTF-16 code units (two for a code point beyond
// U+FFFF). A byte that does not start a valid UTF-8 sequence counts as one character.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    // A sequence that would run past the end counts as a single byte, so callers stepping by this
    // length never go beyond the text.
    return at + length <= text.size() ? length : 1;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        // Only four-byte sequences lie beyond U+FFFF and need two units; a two-byte "é" counts as
        // one.
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

// Byte count of the first `units` characters of text, or npos when text is shorter.
size_t BytesOfUnits(std::string_view text, size_t units) {
    size_t at = 0;
    while (units > 0) {
        if (at >= text.size()) return std::string_view::npos;
        const size_t length = SequenceLength(text, at);
        // units is unsigned: if one is left and a character worth two follows, a plain subtraction
        // would wrap round. The minimum stops at zero and the whole character is taken.
        units -= std::min<size_t>(units, length == 4 ? 2 : 1);
        at += length;
    }
    return at;
}

void LogCorrupt(const std::string& key) {
    zv::Log::Error("Corrupt preference file for " + key);
}

}  // namespace

std::string PreferenceArrays::EncodeBoolArray(const std::vector<bool>& array) {
    const auto count = static_cast<std::uint32_t>(array.size());
    // The flag bytes start at zero because the loop below only sets bits. For {true, false, true}
    // the bytes are 2, 3, 0, 0, 0, 5, stored as "AgMAAAAF".
    Bytes bytes(kBoolHeaderSize + (array.size() + 7) / 8, 0);
    bytes[0] = kBoolArrayType;
    for (size_t i = 0; i < 4; ++i) bytes[1 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    for (size_t k = 0; k < array.size(); ++k) {
        if (array[k]) bytes[kBoolHeaderSize + k / 8] |= static_cast<std::uint8_t>(1u << (k % 8));
    }
    return EncodeBase64(bytes);
}

std::optional<std::vector<bool>> PreferenceArrays::DecodeBoolArray(const std::string& key,
                                                                   std::string_view value) {
    // A text array keeps its record before the "|": decoding only that part tells it apart.
    const Bytes bytes = DecodeBase64(value.substr(0, value.find('|')));
    // The type comes first so that a short text array is named as such rather than as damage.
    if (!bytes.empty() && bytes[0] != kBoolArrayType) {
        zv::Log::Error(key + " is not a boolean array");
        return std::nullopt;
    }
    // Empty text also ends up here, since it has no type byte to judge.
    if (bytes.size() < kBoolHeaderSize) {
        LogCorrupt(key);
        return std::nullopt;
    }
    std::uint32_t raw = 0;
    for (size_t i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(bytes[1 + i]) << (8 * i);
    // Read as signed, so a stored count with its top bit set turns negative and is refused below.
    const auto count = static_cast<std::int32_t>(raw);
    // A count the stored bytes cannot hold is damage, not an array.
    if (count < 0 || static_cast<size_t>(count) > (bytes.size() - kBoolHeaderSize) * 8) {
        LogCorrupt(key);
        return std::nullopt;
    }
    // Allocated only after the count was checked against the stored bytes, so a damaged count
    // cannot ask for a huge array. Six bytes, for example, allow at most 8 flags.
    std::vector<bool> flags(static_cast<size_t>(count));
    for (size_t k = 0; k < flags.size(); ++k)
        flags[k] = ((bytes[kBoolHeaderSize + k / 8] >> (k % 8)) & 1) != 0;
    return flags;
}

// One bad entry rejects the whole array, so a partial list is never returned. For {"ab", "c"} the
// record is 3, 2, 1 and the result is "AwIB|abc".
std::optional<std::string> PreferenceArrays::EncodeStringArray(
    const std::string& key, const std::vector<std::optional<std::string>>& array) {
    Bytes record{kStringArrayType};
    std::string entries;
    for (const auto& entry : array) {
        if (!entry) {
            zv::Log::Error("Can't save null entries in the string array when setting " + key);
            return std::nullopt;
        }
        const size_t length = Utf16Length(*entry);
        if (length > kMaxEntryLength) {
            zv::Log::Error("Strings cannot be longer than 255 characters when setting " + key);
            return std::nullopt;
        }
        // The limit checked above is what lets the length fit in one byte.
        record.push_back(static_cast<std::uint8_t>(length));
        entries += *entry;
    }
    return EncodeBase64(record) + "|" + entries;
}

std::vector<std::string> PreferenceArrays::DecodeStringArray(const std::string& key, std::string_view value) {
    // The first "|" is the right one even when entries contain that sign, because the Base64
    // alphabet has none.
    const size_t separator = value.find('|');
    if (separator == std::string::npos || separator < kSeparatorMinPosition) {
        LogCorrupt(key);
        return {};
    }
    const Bytes record = DecodeBase64(value.substr(0, separator));
    if (record.empty() || record[0] != kStringArrayType) {
        zv::Log::Error(key + " is not a string array");
        return {};
    }
    std::string_view rest = value.substr(separator + 1);
    std::vector<std::string> entries;
    // Each length byte cuts the next entry off the front of rest, so the order must match the
    // encoder's. A length of 0 gives an empty string, and text left after the last entry is
    // ignored.
    for (size_t i = 1; i < record.size(); ++i) {
        const size_t bytes = BytesOfUnits(rest, record[i]);
        if (bytes == std::string_view::npos) {  // the lengths promise more text than is stored
            LogCorrupt(key);
            // Entries already read are dropped too, so the caller gets all of them or none.
            return {};
        }
        entries.emplace_back(rest.substr(0, bytes));
        rest.remove_prefix(bytes);
    }
    return entries;
}

void PreferenceArrays::SetBoolArray(const std::string& key, const std::vector<bool>& array) {
    zv::Prefs::SetString(key, EncodeBoolArray(array));
}

std::vector<bool> PreferenceArrays::GetBoolArray(const std::string& key) {
    if (!zv::Prefs::HasKey(key)) return {};
    // Damage and a stored empty array look the same to the caller here; ReadBoolArray() keeps them
    // apart.
    return DecodeBoolArray(key, zv::Prefs::GetString(key)).value_or(std::vector<bool>{});
}

std::optional<std::vector<bool>> PreferenceArrays::ReadBoolArray(const std::string& key) {
    if (!zv::Prefs::HasKey(key)) return std::vector<bool>{};
    try {
        return DecodeBoolArray(key, zv::Prefs::GetString(key));
    } catch (const std::invalid_argument& e) {
        zv::Log::Error("Corrupt preference file for " + key + ": " + e.what());
        return std::nullopt;
    }
}

void PreferenceArrays::SetStringArray(const std::string& key,
                                      const std::vector<std::optional<std::string>>& array) {
    // When encoding fails, the value stored earlier under this key stays as it was.
    if (const std::optional<std::string> value = EncodeStringArray(key, array))
        zv::Prefs::SetString(key, *value);
}

void PreferenceArrays::SetStringArray(const std::string& key, const std::vector<std::string>& array) {
    // Wraps each text as a present entry, so the length check and its logging stay in one place.
    SetStringArray(key, std::vector<std::optional<std::string>>(array.begin(), array.end()));
}

std::vector<std::string> PreferenceArrays::GetStringArray(const std::string& key) {
    if (!zv::Prefs::HasKey(key)) return {};
    return DecodeStringArray(key, zv::Prefs::GetString(key));
}
