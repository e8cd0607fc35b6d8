#include "engine/platform/Caching.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"

#include <system_error>

namespace zv {

std::filesystem::path Caching::CachePath() {
    return Paths::PersistentDataPath() / kFolderName;
}

bool Caching::ClearCache() {
    const std::filesystem::path folder = CachePath();
    std::error_code ec;
    // A link in place of the folder is removed itself: what it points to is not ours.
    const bool link = std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec));
    std::vector<DeleteFailure> failures =
        link ? std::vector<DeleteFailure>{} : FileSystem::DeleteContents(folder);
    if (failures.empty()) {
        std::filesystem::remove(folder, ec);
        if (ec) failures.push_back({folder, ec.message()});
    }
    for (const DeleteFailure& f : failures)
        Log::Warning("[Caching::ClearCache] Could not delete '{}': {}", f.path.string(), f.reason);
    return failures.empty();
}

}  // namespace zv
