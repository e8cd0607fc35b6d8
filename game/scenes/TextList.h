#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The texts of an assets file holding {"<key>": ["…", …]}: nothing (logged with `caller`) when
// the file is missing or malformed, or when an entry is not a text.
std::vector<std::string> ReadTextList(const std::filesystem::path& file, const char* key, const char* caller);

}  // namespace game
