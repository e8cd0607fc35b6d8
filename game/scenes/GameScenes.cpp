#include "game/scenes/GameScenes.h"

#include "engine/automation/AutomationHooks.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsActivator.h"
#include "game/analytics/AnalyticsScriptProbe.h"
#include "game/analytics/CheckerSettingsSO.h"
#include "game/core/GameServices.h"
#include "game/core/ProfileScriptAccess.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/RewardBuilders.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/StartupScene.h"

namespace game {

namespace {

// Whether a scene is built over the long-lived services. The boot chain comes before them: it
// leads to the main scene, where they wake first, and it fills the workers with the menu's art,
// behind which the services' file reads and writes would wait.
enum class SceneServices { Made, BootChain };

// The scenes that are not mini-games; those come from the mini-game table.
constexpr struct {
    const char* name;
    void (*build)();
    SceneServices services;
} kScenes[] = {
    {"Boot", BuildBootScene, SceneServices::BootChain},
    {"Startup", BuildStartupScene, SceneServices::BootChain},
    {"LoadScene", BuildLoadScene, SceneServices::BootChain},
    {"SampleScene", BuildSampleScene, SceneServices::Made},
    {"Gallery", BuildGalleryScene, SceneServices::Made},
    {"GalleryArt", BuildArtGalleryScene, SceneServices::Made},
};

void Register(zv::SceneManager& scenes, const char* name, void (*build)(), SceneServices services) {
    scenes.Register(name, [build, services](zv::Scene&) {
        if (services == SceneServices::Made) {
            EnsureServices();
            EnsureReminderToast();
        }
        build();
    });
}

}  // namespace

void RegisterGameScenes(zv::SceneManager& scenes) {
    for (const auto& scene : kScenes) Register(scenes, scene.name, scene.build, scene.services);
    for (const minigames::MiniGameInfo& game : minigames::MiniGames())
        if (game.build != nullptr) Register(scenes, game.scene, game.build, SceneServices::Made);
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
