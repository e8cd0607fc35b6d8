#include "game/scenes/GameScenes.h"

#include "engine/automation/AutomationHooks.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsActivator.h"
#include "game/analytics/AnalyticsScriptProbe.h"
#include "game/analytics/CheckerSettingsSO.h"
#include "game/core/ProfileScriptAccess.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/StartupScene.h"

namespace game {

void RegisterGameScenes(zv::SceneManager& scenes) {
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Startup", BuildStartupScene);
    scenes.Register("LoadScene", BuildLoadScene);
    scenes.Register("SampleScene", BuildSampleScene);
    scenes.Register("Gallery", BuildGalleryScene);
    scenes.Register("GalleryArt", BuildArtGalleryScene);
    RegisterMiniGameScenes(scenes);
}

void StartGameServices() {
    Services::PlatformSpecific::Android::AnalyticsActivator::Activate();
    // The stored watchdog settings: the defaults.
    using QuillonSDK::Module::AnrChecker::CheckerSettingsSO;
    zv::Resources::RegisterAsset<CheckerSettingsSO>(CheckerSettingsSO::AssetPath(),
                                                    [] { return std::make_shared<CheckerSettingsSO>(); });
    auto& hooks = zv::AutomationHooks::Get();
    hooks.SetProfileAccess(std::make_shared<Assets::Scripts::Services::ProfileScriptAccess>());
    hooks.SetAnalyticsProbe(std::make_shared<Assets::Scripts::Services::AnalyticsScriptProbe>());
}

}  // namespace game
