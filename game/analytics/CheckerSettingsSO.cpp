#include "game/analytics/CheckerSettingsSO.h"

#include "engine/core/Resources.h"
#include "game/patterns/SingletonLifetime.h"

namespace QuillonSDK::Module::AnrChecker {

std::string CheckerSettingsSO::AssetPath() {
    return std::string(ResourcesFolder) + "/" + SettingsAssetName;
}

std::shared_ptr<CheckerSettingsSO> CheckerSettingsSO::Instance() {
    if (_instance) return _instance;
    _instance = zv::Resources::Load<CheckerSettingsSO>(AssetPath());
    // The asset belongs to the running engine's resources: forget it with them.
    if (_instance)
        Ironleaf::DesignPatterns::Singletons::SingletonLifetime::ResetWithEngine([] { _instance.reset(); });
    return _instance;
}

}  // namespace QuillonSDK::Module::AnrChecker
