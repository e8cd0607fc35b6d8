#include "game/core/TextCase.h"

#include "engine/render/Utf8.h"

namespace game {
namespace {

// The small letter of a Cyrillic capital, or the code point itself.
char32_t LowerCyrillic(char32_t c) {
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ … Џ, Ё among them
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А … Я
    if (c == 0x04C0) return 0x04CF;                   // Ӏ
    // The extended letters come in pairs, the capital first: on even code points from Ѡ to ҁ,
    // from Ҋ to ҿ and from Ӑ to ӿ, on odd ones from Ӂ to ӎ.
    const bool evenPairs =
        (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x04FF);
    if (evenPairs && c % 2 == 0) return c + 1;
    if (c >= 0x04C1 && c <= 0x04CE && c % 2 == 1) return c + 1;
    return c;
}

// The two bytes of a code point between U+0080 and U+07FF.
void AppendTwoBytes(std::string& out, char32_t c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string ToLowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t next = zv::utf8::Next(text, i);
        const char32_t c = zv::utf8::Decode(text, i);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (next - i == 2 && c >= 0x0400 && c <= 0x04FF) {
            AppendTwoBytes(out, LowerCyrillic(c));
        } else {
            out.append(text.substr(i, next - i));  // as it was, broken sequences included
        }
        i = next;
    }
    return out;
}

}  // namespace game
