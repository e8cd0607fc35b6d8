#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Whole-file reads and writes. Failures throw std::runtime_error with the path and the system's
// reason, so callers that must log "… failed: {reason}" have the text at hand.
class FileSystem {
public:
    static std::string ReadAllText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    // Writes to a temporary file next to `path`, flushes it to the disk and renames it over
    // `path`, so a crash leaves either the old or the new file, never a mix. Creates the folder.
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    static void WriteAllBytesAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

    static bool Exists(const std::filesystem::path& path);
};

}  // namespace zv
