#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// An entry that a deletion had to leave, and the system's reason.
struct DeleteFailure {
    std::filesystem::path path;
    std::string reason;
};

// Whole-file reads and writes. Failures throw std::runtime_error with the path and the system's
// reason, so callers that must log "… failed: {reason}" have the text at hand.
class FileSystem {
public:
    static std::string ReadAllText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    // Writes to a temporary file next to `path`, flushes it to the disk and renames it over
    // `path`, so a crash leaves either the old or the new file, never a mix. Creates the folder. The
    // first write of a path in a process also removes temporaries that killed writers left beside it
    // (the game sweeps its data folder at start as well: SweepStaleTemporaries).
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    static void WriteAllBytesAtomic(const std::filesystem::path& path,
                                    const std::vector<std::uint8_t>& bytes);

    static bool Exists(const std::filesystem::path& path);

    // Removes the temporaries that killed writers left beside `path` (path.tmp-PID-N of a process
    // that no longer runs); those of live writers stay.
    static void RemoveStaleTemporaries(const std::filesystem::path& path);
    // The same for every file in `folder` and its subfolders (links are not followed).
    static void SweepStaleTemporaries(const std::filesystem::path& folder);

    // Where a damaged `path` is kept aside: "<path>.damaged-<UTC time as yyyyMMddTHHmmss>", with
    // "-2", "-3"… added when that name is taken.
    static std::filesystem::path DamagedName(const std::filesystem::path& path);

    // Deletes everything inside `folder`: files, links and subfolders with their contents. Links
    // are removed themselves, never followed, so nothing outside the folder is touched. An entry
    // that cannot be deleted is left (and the folders above it) while the rest still goes; the
    // result lists what was left. A missing folder leaves nothing.
    static std::vector<DeleteFailure> DeleteContents(const std::filesystem::path& folder);
};

}  // namespace zv
