/*
 * Finds the folders for saved data, cache and assets, from the command line, the environment or a
 * default. The two writable ones share ExplicitDataDir and are created by Ensure on every call, so
 * a folder deleted during the run comes back; the assets folder is looked up once and then
 * remembered.
 */
#include "engine/platform/Paths.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <cstdlib>
#include <set>
#include <system_error>

namespace zv {
namespace {

std::filesystem::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::filesystem::path(v) : std::filesystem::path();
}

std::filesystem::path Home() {
    std::filesystem::path home = FromEnv("HOME");
    // Without HOME the files go below the system's temporary folder, so the paths built on this
    // are never relative to the working directory by accident.
    return home.empty() ? std::filesystem::temp_directory_path() : home;
}

// An explicitly chosen data folder: the command line, then the environment.
std::filesystem::path ExplicitDataDir() {
    // Works without a running engine too; then only the environment variable counts.
    if (Engine::HasCurrent() && Engine::Current().Config().dataDir)
        return *Engine::Current().Config().dataDir;
    return FromEnv("ZV_DATA_DIR");
}

std::filesystem::path Ensure(std::filesystem::path dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is logged and the path is still returned, so callers cannot take the result as
    // proof that the folder exists.
    if (ec) Log::Error("[Paths] Could not create '{}': {}", dir.string(), ec.message());
    return dir;
}

// The folders of this run whose leftovers were swept.
struct SweptFolders : EngineSystem {
    // Keyed by path, so a data folder that changes during the run is swept once as well.
    std::set<std::filesystem::path> folders;
};

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    std::filesystem::path dir = ExplicitDataDir();
    if (dir.empty()) {
        const std::filesystem::path xdg = FromEnv("XDG_DATA_HOME");
        dir = (xdg.empty() ? Home() / ".local" / "share" : xdg) / "zorbvimo";
    }
    // The folder is created before the sweep looks into it. insert(...).second is true only for a
    // path not yet in the set, so later calls skip the sweep and leave alone temporaries that are
    // in use by then.
    Ensure(dir);
    // Temporaries of writers that an earlier run's end cut short go before anything reads the folder.
    if (Engine::HasCurrent() && Engine::Current().System<SweptFolders>().folders.insert(dir).second)
        FileSystem::SweepStaleTemporaries(dir);
    return dir;
}

std::filesystem::path Paths::TemporaryCachePath() {
    const std::filesystem::path data = ExplicitDataDir();
    if (!data.empty()) return Ensure(data / "cache");
    const std::filesystem::path xdg = FromEnv("XDG_CACHE_HOME");
    return Ensure((xdg.empty() ? Home() / ".cache" : xdg) / "zorbvimo");
}

std::filesystem::path Paths::AssetsPath() {
    // Evaluated on the first call only; a later change of ZV_ASSETS_DIR has no effect.
    static const std::filesystem::path found = [] {
        const std::filesystem::path env = FromEnv("ZV_ASSETS_DIR");
        if (!env.empty()) return env;
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // The error_code overload makes an unreadable or missing folder count as "no" instead of
        // throwing, and the build's default is used.
        if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets", ec))
            return exe.parent_path() / "assets";
        return std::filesystem::path(ZV_DEFAULT_ASSETS_DIR);
    }();
    return found;
}

}  // namespace zv
