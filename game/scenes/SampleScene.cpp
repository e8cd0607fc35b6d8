#include "game/scenes/SampleScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/AnalyticsService.h"
#include "game/art/Palette.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SceneTransitionManager.h"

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

// A plain ground under a camera until the main menu takes the scene.
void PlainBackground() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<zv::Camera>()->SetBackgroundColor(art::Palette::Ink);
    const zv::UiFactory ui;
    GameObject* canvas = ui.CreateCanvas("Canvas");
    zv::Image* ground = ui.CreateImage(canvas->transform(), "Background", art::Palette::Navy);
    zv::UiFactory::Rect(ground->gameObject())->Stretch();
}

}  // namespace

void BuildSampleScene(zv::Scene&) {
    Services();
    PlainBackground();
}

}  // namespace game
