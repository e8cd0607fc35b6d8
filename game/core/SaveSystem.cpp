#include "game/core/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerLane.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "game/core/Utf8BomFile.h"

namespace {

// Saves may overlap in time; their writes go through one lane so the last request wins the file.
zv::WorkerLane& WriteLane() {
    static zv::WorkerLane lane;
    return lane;
}

}  // namespace

std::filesystem::path SaveSystem::SaveFilePath() {
    return zv::Paths::PersistentDataPath() / SaveFileName;
}

bool SaveSystem::HasSaveFile() {
    return zv::FileSystem::Exists(SaveFilePath());
}

bool SaveSystem::HasLegacyPreferenceSave() {
    return zv::Prefs::HasKey(SaveKey);
}

zv::Task<> SaveSystem::SaveGameDataAsync(std::optional<SaveData> data) {
    if (!data) {
        zv::Log::Warning("SaveGameDataAsync: data is null");
        co_return;
    }
    try {
        // Lambdas are named before co_await: g++ 12 destroys a lambda temporary there twice.
        auto write = [path = SaveFilePath(), text = data->ToJson()] { Utf8BomFile::Write(path, text); };
        co_await WriteLane().Run(std::move(write));
    } catch (const std::exception& e) {
        zv::Log::Error("SaveGameDataAsync failed: {}", e.what());
    }
}

zv::Task<SaveData> SaveSystem::LoadGameDataAsync() {
    if (HasSaveFile()) {
        if (std::optional<SaveData> record = co_await LoadFromFileAsync()) co_return std::move(*record);
    }
    if (HasLegacyPreferenceSave()) {
        if (std::optional<SaveData> record = LoadFromPreferences()) co_return std::move(*record);
    }
    co_return SaveData{};
}

zv::Task<std::optional<SaveData>> SaveSystem::LoadFromFileAsync() {
    try {
        auto read = [path = SaveFilePath()] { return Utf8BomFile::Read(path); };
        const std::string text = co_await zv::RunOnWorker(std::move(read));
        co_return SaveData::FromJson(text);
    } catch (const std::exception& e) {
        zv::Log::Error("LoadGameDataAsync file read failed: {}", e.what());
    }
    co_return std::nullopt;
}

std::optional<SaveData> SaveSystem::LoadFromPreferences() {
    try {
        std::optional<SaveData> record = SaveData::FromJson(zv::Prefs::GetString(SaveKey));
        if (record) {
            // The record reaches the file at the next save.
            zv::Prefs::DeleteKey(SaveKey);
            zv::Prefs::Save();
        }
        return record;
    } catch (const std::exception& e) {
        zv::Log::Error("LoadGameDataAsync preference read failed: {}", e.what());
    }
    return std::nullopt;
}
