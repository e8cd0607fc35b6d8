// Main-thread cost of the main menu: building it (objects, the pictures the first screen shows, and
// the hub's first frame), the whole "SampleScene" load over a saved profile, InitializeStart on its
// own, and one idle frame, headless (update only) and drawn by the software renderer. The first
// build paints with an empty art kit, as a start without the start-up screen would; later ones find
// the pictures made.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainMenuBuilder.h"
#include "bench/MenuBench.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using Assets::Scripts::Services::DataService;
using bench::Menu;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_MenuLoad(benchmark::State& state) {
    for (auto _ : state) {
        Menu menu;
        const auto start = std::chrono::steady_clock::now();
        menu.Open();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
}
// The first load is registered first, so that it finds the shared art kit empty.
BENCHMARK(BM_MenuLoad)
    ->Name("BM_MenuLoad/first")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// A registered player's profile saved in the folder.
void SaveProfile(const std::filesystem::path& folder) {
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = folder}};
    auto* data = zv::GameObject::Create("DataService")->AddComponent<DataService>();
    data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
    engine.RunUntil([data] { return data->IsLoaded(); }, 600);
    data->SetNickname("Вимо");
    data->SetAuthorization(2);
    data->SetAge(1);
    data->SetBrawlersArray(9, true);
    data->SetCurrentBrawler(9);
    engine.SetPaused(true);  // writes the profile
    engine.Tasks().Drain(5.0);
}

// From the load request until the menu shows the player: the services wake, the profile file is
// read on a worker, the menu is built and filled.
void BM_SampleSceneLoad(benchmark::State& state) {
    const zv::test::TempDir folder("bench-menu");
    SaveProfile(folder.path());
    for (auto _ : state) {
        zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = folder.path()}};
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{});
        engine.AddSystem<zv::UISystem>();
        game::RegisterGameScenes(engine.Scenes());
        const auto start = std::chrono::steady_clock::now();
        engine.Scenes().LoadNow("SampleScene");
        const AllScript* hub = zv::GameObject::Find("Main Camera")->GetComponent<AllScript>();
        engine.RunUntil([hub] { return hub->menuNickname->text() == "Вимо"; }, 600);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
}
BENCHMARK(BM_SampleSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InitializeStart(benchmark::State& state) {
    Menu menu;
    menu.Open();
    for (auto _ : state) menu.hub->InitializeStart();
}
BENCHMARK(BM_InitializeStart)->Unit(benchmark::kMicrosecond);

// One idle frame headless (no drawing), with the collection grid closed and open.
void BM_IdleFrameUpdate(benchmark::State& state) {
    Menu menu;
    menu.Open();
    if (state.range(0) != 0) menu.hub->OpenBrawlers();
    menu.engine.RunFrames(10);
    for (auto _ : state) menu.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_IdleFrameUpdate)->ArgName("grid")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameDrawSoftware(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    menu.Open();
    menu.engine.RunFrames(10);
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();  // text lines and shapes made once
    for (auto _ : state) {
        menu.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_IdleFrameDrawSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A panel on screen, opened as its button opens it: the collection grid (155 buttons, the visible
// portraits drawn), the shop (its offers following the ticket balance every frame), the pass
// (twenty prizes, the ready ones glowing), the custom case (its ten slots and their labels) and
// the daily-reward calendar (thirty days, today's collected, tomorrow's marked).
void BM_PanelFrameDrawSoftware(benchmark::State& state, void (*open)(AllScript&)) {
    Menu menu;
    menu.Open();
    menu.engine.RunFrames(10);  // the calendar has decided that today's reward is taken
    open(*menu.hub);
    menu.engine.RunFrames(200);  // every portrait in
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();
    for (auto _ : state) {
        menu.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK_CAPTURE(BM_PanelFrameDrawSoftware, collection, [](AllScript& hub) { hub.OpenBrawlers(); })
    ->Name("BM_CollectionFrameDrawSoftware")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelFrameDrawSoftware, shop, [](AllScript& hub) { hub.OpenShop(); })
    ->Name("BM_ShopFrameDrawSoftware")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelFrameDrawSoftware, pass, [](AllScript& hub) { hub.OpenZorbPass(); })
    ->Name("BM_PassFrameDrawSoftware")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelFrameDrawSoftware, custom_case, [](AllScript& hub) { hub.OpenCustomCase(); })
    ->Name("BM_CustomCaseFrameDrawSoftware")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelFrameDrawSoftware, calendar,
                  [](AllScript& hub) { hub._dailyRewardManager->OpenDailyRewards(); })
    ->Name("BM_CalendarFrameDrawSoftware")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
