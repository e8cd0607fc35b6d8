#pragma once

#include <filesystem>
#include <string_view>

// Whole-file UTF-8 text as the save files keep it: written with the three-byte byte-order mark,
// atomically, so a crash leaves the old or the new file. (Reading, with or without the mark and
// whatever became of the bytes, is SaveFileText's.) Failures throw std::runtime_error with the
// path and the reason.
class Utf8BomFile {
public:
    static void Write(const std::filesystem::path& path, std::string_view text);

    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
};
