/*
 * Clears the temporary and content caches when the build marker has changed, then loads the next
 * scene. Start compares the stored marker with buildMarker: a match goes straight to the scene,
 * while a difference runs both clearings first and stores the new marker, so the next start with
 * the same build skips them.
 */
#include "game/core/CacheManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Caching.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"

#include <system_error>

void CacheManager::Start() {
    const std::string lastBuildMarker = zv::Prefs::GetString(BuildMarkerKey, "");
    zv::Log::Info("BuildMarker: " + buildMarker);
    zv::Log::Info("LastBuildMarker: " + lastBuildMarker);
    if (lastBuildMarker == buildMarker) {
        zv::SceneManager::LoadScene(sceneToLoad);
        return;
    }
    // Neither clearing reports back. Failures are only logged, so they hold up neither the scene
    // nor the new marker.
    ClearTemporaryCache();
    ClearContentCache();
    // The load takes effect at the end of the frame, so the marker is stored before it.
    zv::SceneManager::LoadScene(sceneToLoad);
    zv::Prefs::SetString(BuildMarkerKey, buildMarker);
}

void CacheManager::ClearTemporaryCache() {
    const std::filesystem::path folder = zv::Paths::TemporaryCachePath();
    std::error_code ec;
    // With the error code argument, a path that cannot be examined gives false instead of
    // throwing, and ends in the same warning as a missing folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        zv::Log::Warning("Temporary cache directory not found!");
        return;
    }
    // Returns the entries that could not be deleted, so an empty list means everything went.
    const std::vector<zv::DeleteFailure> left = zv::FileSystem::DeleteContents(folder);
    for (const zv::DeleteFailure& f : left)
        zv::Log::Warning("[CacheManager::ClearTemporaryCache] Could not delete '{}': {}", f.path.string(),
                         f.reason);
    if (left.empty()) {
        zv::Log::Info("Temporary cache cleared!");
    } else {
        zv::Log::Warning(
            "[CacheManager::ClearTemporaryCache] Temporary cache partly cleared: {} entries left",
            left.size());
    }
}

void CacheManager::ClearContentCache() {
    if (zv::Caching::ClearCache()) {
        zv::Log::Info("[CacheManager::ClearContentCache] Content cache cleared");
    } else {
        zv::Log::Error("[CacheManager::ClearContentCache] Content cache could not be cleared");
    }
}
