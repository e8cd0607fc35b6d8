#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/PreferenceStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace zv {

// The preference store of the running engine, opened on first use as prefs.sqlite3 in the
// persistent data folder and flushed when the engine shuts down.
class Prefs : public EngineSystem {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, const std::string& defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, std::string value) {
        Store().SetString(key, std::move(value));
    }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Waits until every change is on the disk.
    static bool Save() { return Store().Flush(); }

    static PreferenceStore& Store();
    static constexpr const char* kFileName = "prefs.sqlite3";

private:
    std::unique_ptr<PreferenceStore> store_;
};

}  // namespace zv
