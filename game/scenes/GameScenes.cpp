#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/automation/AutomationHooks.h"
#include "game/analytics/AnalyticsActivator.h"
#include "game/analytics/AnalyticsScriptProbe.h"
#include "game/core/ProfileScriptAccess.h"
#include "game/scenes/GalleryScene.h"

namespace game {

void RegisterGameScenes(zv::SceneManager& scenes) {
    // Until the real scenes exist, an empty scene lets the executable run.
    scenes.Register("Empty", [](zv::Scene&) {});
    scenes.Register("Gallery", BuildGalleryScene);
    scenes.Register("GalleryArt", BuildArtGalleryScene);
}

void StartGameServices() {
    Services::PlatformSpecific::Android::AnalyticsActivator::Activate();
    auto& hooks = zv::AutomationHooks::Get();
    hooks.SetProfileAccess(std::make_shared<Assets::Scripts::Services::ProfileScriptAccess>());
    hooks.SetAnalyticsProbe(std::make_shared<Assets::Scripts::Services::AnalyticsScriptProbe>());
}

}  // namespace game
