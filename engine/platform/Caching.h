#pragma once

#include <filesystem>

namespace zv {

// The engine's cache of downloaded content: the "content_cache" folder in the persistent data
// folder, where downloads that are worth keeping across runs go.
class Caching {
public:
    static std::filesystem::path CachePath();
    // Deletes the folder with everything in it (links inside are removed, not followed). False,
    // with a warning for each entry that had to stay, when it could not all be deleted.
    static bool ClearCache();

    static constexpr const char* kFolderName = "content_cache";
};

}  // namespace zv
