/*
 * Starts the services the menu needs and leaves a waiting object beside them. That object polls
 * the profile on each update, builds the menu when loading is done and then destroys itself.
 */
#include "game/scenes/MainMenuPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/scenes/MainMenuBuilder.h"

namespace game {
namespace {

using Assets::Scripts::Services::DataService;

// Waits for the profile, then adds the menu to the scene and goes away.
class MenuAfterProfile : public zv::Component {
public:
    void Update() override {
        const DataService* profile = DataService::Instance();
        // A missing service counts as not loaded yet, so the check simply repeats on the next
        // update.
        if (profile == nullptr || !profile->IsLoaded()) return;
        BuildMainMenu(zv::SceneManager::GetActiveScene());
        // Without this, the next update would find the profile still loaded and build a second
        // menu.
        Destroy(gameObject());
    }
};

}  // namespace

void BuildMainMenuPreview(zv::Scene&) {
    zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
    auto* profile = zv::GameObject::Create("DataService")->AddComponent<DataService>();
    profile->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
    zv::GameObject::Create("AnalyticsService")->AddComponent<Assets::Scripts::Services::AnalyticsService>();
    zv::GameObject::Create("MenuAfterProfile")->AddComponent<MenuAfterProfile>();
}

}  // namespace game
