#pragma once

#include <filesystem>

namespace zv {

// Where the game keeps its files. The persistent folder is --data-dir, else $ZV_DATA_DIR, else
// $XDG_DATA_HOME/zorbvimo (~/.local/share/zorbvimo). The temporary cache folder is the "cache"
// folder inside an explicitly given data folder (so a test's files stay together), else
// $XDG_CACHE_HOME/zorbvimo (~/.cache/zorbvimo). Both are created on first use; the first use of the
// persistent folder in a run also removes the temporaries that killed writers left in it.
class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
    // Read-only data the scenes are built from: $ZV_ASSETS_DIR, else an "assets" folder next to
    // the executable (an installed game), else the source tree's assets folder of this build.
    static std::filesystem::path AssetsPath();
};

}  // namespace zv
