#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv::utf8 {

// Length in bytes of the code point starting with this byte (1 for stray continuation bytes).
inline size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Byte offset of the code point after the one at `offset`.
inline size_t Next(std::string_view s, size_t offset) {
    if (offset >= s.size()) return s.size();
    const size_t n = offset + SequenceLength(static_cast<unsigned char>(s[offset]));
    return n > s.size() ? s.size() : n;
}

// Byte offset of the code point before `offset`.
inline size_t Previous(std::string_view s, size_t offset) {
    if (offset == 0) return 0;
    size_t i = offset - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

inline size_t Count(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
    return n;
}

// Byte offset of code point number `index` (the size when past the end).
inline size_t OffsetOf(std::string_view s, size_t index) {
    size_t i = 0;
    while (index > 0 && i < s.size()) {
        i = Next(s, i);
        --index;
    }
    return i;
}

// The code point at `offset` (U+FFFD for a broken sequence).
inline char32_t Decode(std::string_view s, size_t offset) {
    const size_t n = Next(s, offset) - offset;
    const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[offset + i])); };
    if (n == 0) return 0;
    if (n == 1) return b(0) < 0x80 ? b(0) : 0xFFFD;
    char32_t cp = b(0) & (0xFF >> (n + 1));
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return cp;
}

}  // namespace zv::utf8
