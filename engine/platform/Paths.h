#pragma once

#include <filesystem>

namespace zv {

// Where the game keeps its files. The persistent folder is --data-dir, else $ZV_DATA_DIR, else
// $XDG_DATA_HOME/zorbvimo (~/.local/share/zorbvimo). The temporary cache folder is the "cache"
// folder inside an explicitly given data folder (so a test's files stay together), else
// $XDG_CACHE_HOME/zorbvimo (~/.cache/zorbvimo). Both are created on first use.
class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
};

}  // namespace zv
