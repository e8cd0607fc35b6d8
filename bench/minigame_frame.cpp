// Main-thread cost of the mini-game frame: loading a game's scene (the frame without a playfield),
// one frame of play, and one frame of the reward panel with the roulette swinging, headless
// (update only) and drawn by the software renderer. The reference is the main menu's idle frame
// of bench_main_menu, and an empty scene's frame here.
#include "bench/MiniGameBench.h"
#include "engine/automation/DebugSwitches.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A mini-game's world with a game seen before.
struct Game : bench::MiniGameWorld {
    Game() { zv::Prefs::SetInt("infoMiniGame1", 1); }
    void Open() {
        engine.Scenes().LoadNow("ZorbJump");
        engine.RunFrames(1);
    }
};

void BM_FrameSceneLoad(benchmark::State& state) {
    Game game;
    game.Open();  // the tune and the pictures made once, as on a second visit
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Open();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_FrameSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptySceneFrameUpdate(benchmark::State& state) {
    Game game;
    game.engine.Scenes().Register("Empty", [](zv::Scene&) {});
    game.engine.Scenes().LoadNow("Empty");
    game.engine.RunFrames(10);
    for (auto _ : state) game.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_EmptySceneFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameUpdate(benchmark::State& state) {
    Game game;
    game.Open();
    game.engine.RunFrames(10);
    for (auto _ : state) game.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_PlayFrameUpdate)->Unit(benchmark::kMicrosecond);

// The roulette swings for ever in a benchmark: nothing presses a reward button.
void RewardPanel(Game& game) {
    game.Open();
    zv::DebugSwitches::Get().Set("AddPendingGem");
    zv::DebugSwitches::Get().Set("ForceGameOver");
    game.engine.RunFrames(10);
}

void BM_RewardPanelFrameUpdate(benchmark::State& state) {
    Game game;
    RewardPanel(game);
    for (auto _ : state) game.engine.Tick(1.0 / 60.0);
}
BENCHMARK(BM_RewardPanelFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_RewardPanelFrameDrawSoftware(benchmark::State& state) {
    Game game;
    RewardPanel(game);
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();
    for (auto _ : state) {
        game.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_RewardPanelFrameDrawSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
