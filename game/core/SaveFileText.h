#pragma once

#include <string>
#include <string_view>
#include <vector>

// The bytes of a save file as UTF-8 text, whatever became of them: the UTF-8 byte-order mark is
// dropped, UTF-16 (with its mark, or recognised by its zero bytes) is converted, and bytes that are
// not UTF-8 become U+FFFD. Each repair adds a line to `problems`.
class SaveFileText {
public:
    static std::string Decode(std::string_view bytes, std::vector<std::string>& problems);
};
