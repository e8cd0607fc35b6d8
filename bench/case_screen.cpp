// Main-thread cost of the case screen during a reveal: one frame with the legendary ground spinning
// and one with the monochromatic ground cycling its colours, update only and drawn by the software
// renderer at 1080 × 1920, beside the idle main menu's frame as the reference.
#include "bench/MenuBench.h"
#include "engine/automation/ObjectFinder.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Assets::Scripts::Case::NewCase;
using Assets::Scripts::Case::OpenNewCaseSystem;
using bench::Menu;

enum class Shown { Menu, LegendaryReveal, MonochromaticReveal };

// The main menu; with a case opened to its reveal, the case screen over it.
struct Screen : Menu {
    Screen(Shown shown, int width, int height) : Menu(width, height) {
        Open();
        engine.RunFrames(10);
        if (shown == Shown::Menu) return;
        // Only the first slot left: the legendary of a classic case, the monochromatic of a
        // monochromatic one.
        auto* tile = zv::GameObject::Find(shown == Shown::LegendaryReveal ? "classic" : "mono")
                         ->GetComponent<NewCase>();
        auto* data = bench::DataService::Instance();
        for (int slot = tile->LowerID; slot <= tile->HigherID; ++slot)
            data->SetBrawlersArray(slot, slot != tile->LowerID);
        auto* opener = zv::ObjectFinder::Find("_caseSystem", true)->GetComponent<OpenNewCaseSystem>();
        opener->SetDebugDropChance();
        tile->OpenCase();
        for (int press = 0; press < 2; ++press) {
            engine.RunSeconds(1.5);
            opener->Open();
        }
        engine.RunSeconds(2.0);  // revealed: only the endless ground tween moves
    }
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
