// Main-thread cost of the profile's screens: a frame of the chat as its history grows (each
// message is a laid-out row), a tap on the bread with its crumbs flying, a frame of the
// background grid on screen drawn by the software renderer, and the first start's defaults.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/menu/chat/InAPPChat.h"
#include "game/menu/side/BreadClicker.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

using Assets::Scripts::Services::DataService;

// The menu over a registered player, drawn at 540 × 960.
struct Menu {
    Menu() {
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{.width = 540, .height = 960});
        engine.AddSystem<zv::UISystem>();
        zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
        zv::GameObject::Create("AnalyticsService")
            ->AddComponent<Assets::Scripts::Services::AnalyticsService>();
        data = zv::GameObject::Create("DataService")->AddComponent<DataService>();
        data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
        engine.RunUntil([this] { return data->IsLoaded(); }, 600);
        data->SetNickname("Вимо");
        data->SetAuthorization(2);
        data->SetAge(1);
        data->SetBrawlersArray(9, true);
        data->SetCurrentBrawler(9);
        hub = game::BuildMainMenu();
        engine.RunFrames(1);
    }

    zv::test::TempDir folder{"bench-profile"};
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = folder.path()}};
    DataService* data = nullptr;
    AllScript* hub = nullptr;
};

// One frame (update only) of the chat holding `range(0)` messages sent by the player.
void BM_ChatFrameUpdate(benchmark::State& state) {
    Menu menu;
    menu.hub->OpenInappChatMenu();
    menu.engine.RunFrames(1);
    auto* chat = menu.hub->_inappChat->GetComponent<Assets::Scripts::Chat::InAPPChat>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        chat->_playerChatInputField->SetText("Привет! Как дела?");
        chat->SendChatMessage();
    }
    menu.engine.RunFrames(10);
    for (auto _ : state) menu.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_ChatFrameUpdate)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A tap on the bread and the frame that follows, crumbs flying.
void BM_BreadTap(benchmark::State& state) {
    Menu menu;
    menu.hub->OpenProfileMenu();
    menu.engine.RunFrames(1);
    auto* bread = menu.hub->bread->GetComponent<BreadClicker>();
    for (auto _ : state) {
        zv::Prefs::SetInt(BreadClicker::kClicksKey, 0);
        bread->OnBreadClicked();
        menu.engine.Tick(1.0 / 60.0);
    }
}
BENCHMARK(BM_BreadTap)->Unit(benchmark::kMicrosecond);

// The background grid on screen: 32 full-screen pictures shown as tiles, drawn.
void BM_BackgroundsFrameDrawSoftware(benchmark::State& state) {
    Menu menu;
    menu.hub->OpenProfileMenu();
    menu.hub->OpenBackGround();
    menu.engine.RunFrames(2);
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();
    for (auto _ : state) {
        menu.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_BackgroundsFrameDrawSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
