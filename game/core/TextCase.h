#pragma once

#include <string>
#include <string_view>

namespace game {

// The text in lower case, for comparing and keying what players type: ASCII letters and the
// Cyrillic capitals (Ё and the other letters of U+0400 to U+04FF) become small letters; every
// other character, and bytes that are not UTF-8, stay as they are. The promo codes, the keys that
// remember used codes and the first start's reset of those keys all go through this one function.
std::string ToLowerCase(std::string_view text);

}  // namespace game
