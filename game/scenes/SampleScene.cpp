#include "game/scenes/SampleScene.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SceneTransitionManager.h"
#include "game/scenes/MainMenuBuilder.h"

namespace game {
namespace {

using zv::GameObject;

// The long-lived services, each on its own object, waking in this order. Copies in a reloaded
// main scene destroy themselves.
void Services() {
    GameObject::Create("GameCore")->AddComponent<GameCore>();
    auto* data = GameObject::Create("DataService")->AddComponent<Assets::Scripts::Services::DataService>();
    data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
    GameObject::Create("AnalyticsService")->AddComponent<Assets::Scripts::Services::AnalyticsService>();
    GameObject::Create("SceneTransitionManager")->AddComponent<SceneTransitionManager>();
}

}  // namespace

void BuildSampleScene() {
    Services();
    BuildMainMenu();
}

}  // namespace game
