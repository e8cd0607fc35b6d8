#pragma once

#include "game/analytics/CheckerSettings.h"

#include <memory>
#include <string>

namespace QuillonSDK::Module::AnrChecker {

// The stored stall-watchdog settings, a data asset kept at "AnrChecker/AnrCheckerSettings" in the
// engine's resources.
class CheckerSettingsSO {
public:
    static constexpr const char* ResourcesFolder = "AnrChecker";
    static constexpr const char* SettingsAssetName = "AnrCheckerSettings";

    explicit CheckerSettingsSO(const CheckerSettings& settings = {}) : _settings(settings) {}

    // The stored asset, loaded on first use and kept once found; empty while none is stored.
    static std::shared_ptr<CheckerSettingsSO> Instance();
    // Where the asset is stored: the folder, a separator, the asset's name.
    static std::string AssetPath();

    const CheckerSettings& Settings() const { return _settings; }

private:
    CheckerSettings _settings;

    static inline std::shared_ptr<CheckerSettingsSO> _instance;
};

}  // namespace QuillonSDK::Module::AnrChecker
