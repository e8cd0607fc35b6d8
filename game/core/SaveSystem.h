#pragma once

#include "engine/core/Task.h"
#include "game/core/SaveData.h"

#include <filesystem>
#include <optional>

// Reads and writes the system record as "game_system_data.json" in the persistent data folder,
// with the file input and output on worker threads (one write at a time, in request order, through
// the engine's SaveFile of it), and takes the record over once from the older preference key
// "GameData". A file that cannot be read whole loads member by member and is kept aside before
// anything is written over it.
class SaveSystem {
public:
    static constexpr const char* SaveKey = "GameData";
    static constexpr const char* SaveFileName = "game_system_data.json";
    static std::filesystem::path SaveFilePath();

    static bool HasSaveFile();
    static bool HasLegacyPreferenceSave();

    // Serialises `data` on the calling (main) thread and writes it on a worker. Failures are
    // logged; the task always finishes normally. An empty record logs a warning and writes nothing.
    static zv::Task<> SaveGameDataAsync(std::optional<SaveData> data);
    // The record from the file, else from the older key (which is then deleted), else defaults.
    static zv::Task<SaveData> LoadGameDataAsync();

private:
    static zv::Task<std::optional<SaveData>> LoadFromFileAsync();
    static std::optional<SaveData> LoadFromPreferences();
};
