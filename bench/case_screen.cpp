// Main-thread cost of the case screen during a reveal: one frame with the legendary ground spinning
// and one with the monochromatic ground cycling its colours, update only and drawn by the software
// renderer at 1080 × 1920, beside the idle main menu's frame as the reference.
#include "engine/automation/ObjectFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/engine/platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Assets::Scripts::Case::NewCase;
using Assets::Scripts::Case::OpenNewCaseSystem;
using Assets::Scripts::Services::DataService;

enum class Shown { Menu, LegendaryReveal, MonochromaticReveal };

// The main menu of a registered player; a case opened to its reveal, or none.
struct Screen {
    Screen(Shown shown, int width, int height) {
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{.width = width, .height = height});
        engine.AddSystem<zv::UISystem>();
        zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
        zv::GameObject::Create("AnalyticsService")
            ->AddComponent<Assets::Scripts::Services::AnalyticsService>();
        auto* data = zv::GameObject::Create("DataService")->AddComponent<DataService>();
        data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
        engine.RunUntil([data] { return data->IsLoaded(); }, 600);
        data->SetNickname("Вимо");
        data->SetBrawlersArray(9, true);
        data->SetCurrentBrawler(9);
        data->AddGems(1000);
        game::BuildMainMenu();
        engine.RunFrames(10);
        if (shown == Shown::Menu) return;
        // Only the first slot left: the legendary of a classic case, the monochromatic of a
        // monochromatic one.
        const std::string code = shown == Shown::LegendaryReveal ? "classic" : "mono";
        auto* tile = zv::GameObject::Find(code)->GetComponent<NewCase>();
        for (int slot = tile->LowerID + 1; slot <= tile->HigherID; ++slot) data->SetBrawlersArray(slot, true);
        auto* opener = zv::ObjectFinder::Find("_caseSystem", true)->GetComponent<OpenNewCaseSystem>();
        opener->SetDebugDropChance();
        tile->OpenCase();
        for (int press = 0; press < 2; ++press) {
            engine.RunSeconds(1.5);
            opener->Open();
        }
        engine.RunSeconds(2.0);  // revealed: only the endless ground tween moves
    }

    zv::test::TempDir folder;
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = folder.path()}};
};

void BM_FrameUpdate(benchmark::State& state) {
    Screen screen(static_cast<Shown>(state.range(0)), 540, 960);
    for (auto _ : state) screen.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_FrameUpdate)
    ->ArgName("shown")
    ->Arg(static_cast<int>(Shown::Menu))
    ->Arg(static_cast<int>(Shown::LegendaryReveal))
    ->Arg(static_cast<int>(Shown::MonochromaticReveal))
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDrawSoftware(benchmark::State& state) {
    Screen screen(static_cast<Shown>(state.range(0)), 1080, 1920);
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();  // text lines and shapes made once
    for (auto _ : state) {
        screen.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_FrameDrawSoftware)
    ->ArgName("shown")
    ->Arg(static_cast<int>(Shown::Menu))
    ->Arg(static_cast<int>(Shown::LegendaryReveal))
    ->Arg(static_cast<int>(Shown::MonochromaticReveal))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
