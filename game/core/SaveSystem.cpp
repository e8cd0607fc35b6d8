#include "game/core/SaveSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "game/core/SaveFile.h"

namespace {

// The file of the running engine: saves may overlap in time, and its lane writes them one at a
// time in request order, so the last request wins the file.
struct SystemSaveFile : zv::EngineSystem {
    SaveFile file{SaveSystem::SaveFilePath()};
};

SaveFile& File() {
    return zv::Engine::Current().System<SystemSaveFile>().file;
}

constexpr const char* kOwner = "SaveSystem::LoadGameDataAsync";

}  // namespace

std::filesystem::path SaveSystem::SaveFilePath() {
    return zv::Paths::PersistentDataPath() / SaveFileName;
}

bool SaveSystem::HasSaveFile() {
    return File().Exists();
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
        co_await File().WriteAsync(data->ToJson());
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
    SaveFile file = File();
    std::string text;
    try {
        text = co_await file.ReadAsync();
    } catch (const std::exception& e) {
        zv::Log::Error("LoadGameDataAsync file read failed: {}", e.what());
        co_return std::nullopt;
    }
    std::vector<std::string> problems;
    std::optional<SaveData> record = SaveData::FromJson(text, &problems);
    if (!record && !problems.empty())
        zv::Log::Error("LoadGameDataAsync file read failed: {}", problems.front());
    if (record) {
        for (const std::string& problem : problems) zv::Log::Warning("[{}] {}", kOwner, problem);
    }
    // Whatever replaces a file that could not be read whole (this record, or the older one), the
    // original is kept first.
    if (!problems.empty()) file.KeepAside(kOwner, problems.front());
    co_return record;
}

std::optional<SaveData> SaveSystem::LoadFromPreferences() {
    std::vector<std::string> problems;
    std::optional<SaveData> record = SaveData::FromJson(zv::Prefs::GetString(SaveKey), &problems);
    if (!record && !problems.empty()) {
        // Left in place: the key is the only copy of that record.
        zv::Log::Error("LoadGameDataAsync preference read failed: {}", problems.front());
        return std::nullopt;
    }
    for (const std::string& problem : problems)
        zv::Log::Warning("[SaveSystem::LoadFromPreferences] {}", problem);
    // The record reaches the file at the next save; a value that had to be repaired stays as well.
    if (record && problems.empty()) {
        zv::Prefs::DeleteKey(SaveKey);
        zv::Prefs::Save();
    }
    return record;
}
