#pragma once

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <exception>
#include <string>

// The assets file `fileName` read by `load`, which throws with the reason when the file is
// malformed; a file that cannot be read is logged under `caller` and gives an empty T, so the
// game goes on without it.
template <typename T>
T LoadAssetFile(const char* fileName, T (*load)(const std::string&), const char* caller) {
    const std::string path = (zv::Paths::AssetsPath() / fileName).string();
    try {
        return load(path);
    } catch (const std::exception& e) {
        zv::Log::Error("[{}] Could not read '{}': {}", caller, path, e.what());
        return T();
    }
}
