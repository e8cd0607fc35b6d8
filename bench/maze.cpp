// Cost of the maze game on the main thread: loading its scene, one frame mid-game (update and
// physics, the player running and all four ghosts out), the same frame drawn by the software
// renderer, and how many times faster than real time a headless play runs. References: the empty
// scene's frame of bench_minigame_frame and the main menu's idle frame of bench_main_menu.
#include "bench/MiniGameBench.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "game/core/DataService.h"
#include "game/minigames/maze/GameManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Assets::Scripts::Services::DataService;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;

// A registered player who has seen the maze's help.
struct Maze : bench::MiniGameWorld {
    Maze() {
        DataService::Instance()->SetAuthorization(2);
        zv::Prefs::SetInt("infoMiniGame3", 1);
    }
    void Open() {
        engine.Scenes().LoadNow("ZorbMan");
        engine.RunFrames(1);
        // Lives enough for any run: the play never ends under the benchmark.
        GameManager::Instance()->lives = 1000000;
    }
    // A frame of play with the player turning every half second, as someone playing would.
    void Frame() {
        static constexpr zv::KeyCode kTurns[] = {zv::KeyCode::LeftArrow, zv::KeyCode::UpArrow,
                                                 zv::KeyCode::RightArrow, zv::KeyCode::DownArrow};
        const bool turn = ++frames % (kFramesPerSecond / 2) == 0;
        const zv::KeyCode key = kTurns[(frames / (kFramesPerSecond / 2)) % 4];
        if (turn) zv::Input::Get().FeedKeyDown(key);
        engine.Tick(kFrame);
        if (turn) zv::Input::Get().FeedKeyUp(key);
    }
    // Opens the maze and plays its first ten seconds, after which every ghost is out.
    void OpenMidGame() {
        Open();
        for (int i = 0; i < 10 * kFramesPerSecond; ++i) Frame();
    }

    long frames = 0;
};

void BM_MazeSceneLoad(benchmark::State& state) {
    Maze maze;
    maze.Open();  // the pictures, sounds and tune made once, as on a second visit
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        maze.Open();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_MazeSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// Seconds 10 to 20 of a play, again and again (the reload is not timed).
void BM_MazeMidGameFrameUpdate(benchmark::State& state) {
    Maze maze;
    maze.OpenMidGame();
    int played = 0;
    for (auto _ : state) {
        maze.Frame();
        if (++played == 10 * kFramesPerSecond) {
            state.PauseTiming();
            maze.OpenMidGame();
            played = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MazeMidGameFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_MazeMidGameFrameDrawSoftware(benchmark::State& state) {
    Maze maze;
    maze.OpenMidGame();
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();
    for (auto _ : state) {
        maze.Frame();
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_MazeMidGameFrameDrawSoftware)->Unit(benchmark::kMillisecond);

// A minute of play simulated headless: "x_real_time" is how many times faster than a person
// would play it.
void BM_MazeMinuteHeadless(benchmark::State& state) {
    Maze maze;
    double played = 0.0;
    for (auto _ : state) {
        maze.Open();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * kFramesPerSecond; ++i) maze.Frame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        played += seconds;
    }
    state.counters["x_real_time"] = 60.0 * static_cast<double>(state.iterations()) / played;
}
BENCHMARK(BM_MazeMinuteHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
