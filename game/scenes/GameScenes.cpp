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
#include "game/scenes/SampleScene.h"
#include "game/scenes/StartupScene.h"

namespace game {

namespace {

// The scenes that are not mini-games; those come from the mini-game table.
constexpr struct {
    const char* name;
    void (*build)();
} kScenes[] = {
    {"Boot", BuildBootScene},          {"Startup", BuildStartupScene}, {"LoadScene", BuildLoadScene},
    {"SampleScene", BuildSampleScene}, {"Gallery", BuildGalleryScene}, {"GalleryArt", BuildArtGalleryScene},
};

// Every scene is built over the services, so any scene can be the first.
void Register(zv::SceneManager& scenes, const char* name, void (*build)()) {
    scenes.Register(name, [build](zv::Scene&) {
        EnsureServices();
        build();
    });
}

}  // namespace

void RegisterGameScenes(zv::SceneManager& scenes) {
    for (const auto& scene : kScenes) Register(scenes, scene.name, scene.build);
    for (const minigames::MiniGameInfo& game : minigames::MiniGames())
        if (game.build != nullptr) Register(scenes, game.scene, game.build);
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
