// Cost of the gallery screen: one frame drawn by the software renderer (what headless screenshots
// use) at the default window size and at the reference resolution, the same with the pixels read
// back and encoded as PNG, and one headless frame without drawing (layout, events, updates).
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotFile.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/GameScenes.h"

#include <benchmark/benchmark.h>

namespace {

struct Gallery {
    explicit Gallery(int width, int height) {
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{.width = width, .height = height});
        engine.AddSystem<zv::UISystem>();
        game::RegisterGameScenes(engine.Scenes());
        engine.Scenes().LoadNow("Gallery");
        engine.RunFrames(2);
    }
    zv::Engine engine;
};

void BM_GalleryDrawSoftware(benchmark::State& state) {
    Gallery g(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();  // fonts, text lines and shapes made once
    for (auto _ : state) benchmark::DoNotOptimize(render.DrawNow());
}
BENCHMARK(BM_GalleryDrawSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_GalleryScreenshotPng(benchmark::State& state) {
    Gallery g(540, 960);
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::ScreenshotFile::EncodePng(zv::RenderSystem::Get().Capture()));
}
BENCHMARK(BM_GalleryScreenshotPng)->Unit(benchmark::kMillisecond);

void BM_GalleryHeadlessFrame(benchmark::State& state) {
    Gallery g(540, 960);
    for (auto _ : state) g.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_GalleryHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
