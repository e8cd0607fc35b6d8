/*
 * Turns raw save bytes into valid UTF-8 in one pass. Decode drops a UTF-8 mark, asks DetectUtf16
 * which path to take, and then either converts 16-bit units or copies valid UTF-8 sequences. Both
 * paths write U+FFFD for what they cannot read and add to one shared count, which Decode reports
 * as a single line.
 */
#include "game/core/SaveFileText.h"

#include <cstdint>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point as one to four bytes, six bits in each trailing byte. U+0416 gives 0xC0 |
// 0x10 = 0xD0, then 0x80 | 0x16 = 0x96. Callers must not pass surrogates, as nothing here rejects
// them.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

enum class Utf16 { No, LittleEndian, BigEndian };

// A mark, or (for a file that starts with ASCII, as JSON does) zero bytes in every other place.
Utf16 DetectUtf16(std::string_view b, size_t& skip) {
    skip = 0;
    if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') {
        skip = 2;
        return Utf16::LittleEndian;
    }
    if (b.size() >= 2 && b[0] == '\xFE' && b[1] == '\xFF') {
        skip = 2;
        return Utf16::BigEndian;
    }
    // Without a mark, four bytes must show the pattern: 7B 00 22 00, the start of {" in JSON, is
    // little-endian, and 00 7B 00 22 is big-endian.
    if (b.size() >= 4 && b[0] != '\0' && b[1] == '\0' && b[2] != '\0' && b[3] == '\0')
        return Utf16::LittleEndian;
    if (b.size() >= 4 && b[0] == '\0' && b[1] != '\0' && b[2] == '\0' && b[3] != '\0')
        return Utf16::BigEndian;
    return Utf16::No;
}

std::string FromUtf16(std::string_view b, Utf16 order, size_t& replaced) {
    std::string out;
    out.reserve(b.size() / 2);
    // Reads two bytes, so `at + 1` must lie inside the text; the loop condition and the `at + 3`
    // test below see to that.
    auto unit = [&](size_t at) {
        const auto lo = static_cast<std::uint8_t>(b[order == Utf16::LittleEndian ? at : at + 1]);
        const auto hi = static_cast<std::uint8_t>(b[order == Utf16::LittleEndian ? at + 1 : at]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    size_t at = 0;
    for (; at + 1 < b.size(); at += 2) {
        const char32_t u = unit(at);
        if (u >= 0xD800 && u <= 0xDBFF && at + 3 < b.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) <= 0xDFFF) {
            // A high and a low surrogate make one code point: D83D DE00 is 0x10000 + (0x3D << 10)
            // + 0x200 = 0x1F600. The extra step of 2 skips the low half, which would otherwise
            // count as unpaired.
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(at + 2) - 0xDC00));
            at += 2;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Half a pair on its own. Just this unit is consumed, so the one after it is still
            // read normally.
            Append(out, kReplacement);
            ++replaced;
        } else {
            Append(out, u);
        }
    }
    if (at < b.size()) {  // an odd byte at the end
        Append(out, kReplacement);
        ++replaced;
    }
    return out;
}

// Length of the valid UTF-8 sequence at `at`, or 0.
size_t ValidSequence(std::string_view s, size_t at) {
    const auto b0 = static_cast<std::uint8_t>(s[at]);
    if (b0 < 0x80) return 1;
    size_t length = 0;
    char32_t min = 0;
    // C0, C1 and F5 upwards are refused as lead bytes: they could only start overlong forms or
    // values past U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    // The mask keeps the lead byte's payload: 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
    char32_t c = b0 & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<std::uint8_t>(s[at + i]);
        if ((b & 0xC0) != 0x80) return 0;
        c = c << 6 | (b & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800. The upper limit catches F4 90 80 80, which is 0x110000.
    return c >= min && c <= 0x10FFFF && !surrogate ? length : 0;
}

std::string RepairUtf8(std::string_view s, size_t& replaced) {
    std::string out;
    out.reserve(s.size());
    for (size_t at = 0; at < s.size();) {
        const size_t length = ValidSequence(s, at);
        if (length == 0) {
            Append(out, kReplacement);
            ++replaced;
            // Moves on by one byte, not a whole sequence, so readable text right after the damage
            // survives: E2 82 41 becomes two U+FFFD and an A.
            ++at;
        } else {
            out.append(s.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace

std::string SaveFileText::Decode(std::string_view bytes, std::vector<std::string>& problems) {
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    size_t skip = 0;
    size_t replaced = 0;
    const Utf16 utf16 = DetectUtf16(bytes, skip);
    std::string text;
    if (utf16 != Utf16::No) {
        text = FromUtf16(bytes.substr(skip), utf16, replaced);
        problems.push_back(std::string("the text is UTF-16 (") +
                           (utf16 == Utf16::LittleEndian ? "little" : "big") +
                           "-endian); it was read as such");
        // A U+FEFF still leading the converted text, such as a second mark, now has the same three
        // bytes as the UTF-8 mark.
        if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
    } else {
        text = RepairUtf8(bytes, replaced);
    }
    if (replaced > 0)
        problems.push_back(std::to_string(replaced) +
                           " bytes that are not UTF-8 text were replaced with U+FFFD");
    return text;
}
