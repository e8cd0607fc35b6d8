// Start-up and memory of the game against the bare SDL program (reference_sdl.cpp), each run in a
// fresh process, the two in turn, so a comparison holds while the machine's speed drifts:
//   Headless/Startup      zorbvimo --headless --scene Startup --frames 1, whole process
//   Headless/SampleScene  zorbvimo --headless --scene SampleScene --frames 1, whole process
//   WindowedMenu          a window's start to the main menu's first drawn frame, the registered
//                         player's texts in it, against the reference's first present (needs a
//                         display: run under xvfb-run)
//   PeakMemory/S          peak resident memory of S seconds of the main menu (headless: simulated,
//                         in a window: real) against the reference presenting for a few seconds
//                         (its memory does not grow with time); ZV_BENCH_HEADLESS=1 under a display
//                         measures the headless run
// The headless reference runs on SDL's offscreen driver. Figures are medians; "ratio" is the
// median of the game/reference ratios of the pairs.
#include "bench/support/ChildRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WindowStart.h"
#include "game/menu/AllScript.h"
#include "game/scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A data folder holding a registered player's profile, removed afterwards.
struct PlayerFolder {
    fs::path path = fs::temp_directory_path() / ("zv-bench-ratio-" + std::to_string(::getpid()));
    PlayerFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
        fs::copy(fs::path(ZV_SOURCE_DIR) / "tests/e2e/data/registered", path, fs::copy_options::recursive);
    }
    ~PlayerFolder() { fs::remove_all(path); }
};

// The two commands in turn; `measure` takes a figure from a finished run.
void Pairs(benchmark::State& state, const std::function<std::vector<std::string>()>& game,
           const std::vector<std::string>& reference,
           const std::function<double(const bench::ChildRun&)>& measure, const char* unit) {
    std::vector<double> games, references, ratios;
    for (auto _ : state) {
        const auto g = bench::RunChild(game());
        const auto r = bench::RunChild(reference);
        if (!g || !r) {
            state.SkipWithError("a run failed");
            return;
        }
        games.push_back(measure(*g));
        references.push_back(measure(*r));
        ratios.push_back(games.back() / references.back());
        state.SetIterationTime(games.back() / 1000.0);
    }
    state.counters[std::string("game_") + unit] = Median(games);
    state.counters[std::string("reference_") + unit] = Median(references);
    state.counters["ratio"] = Median(ratios);
}

double Wall(const bench::ChildRun& run) {
    return run.wallMs;
}

void BM_HeadlessStart(benchmark::State& state, const char* scene) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const PlayerFolder folder;
    Pairs(
        state,
        [&] {
            return std::vector<std::string>{ZV_GAME_BINARY, "--headless", "--data-dir", folder.path.string(),
                                            "--scene",      scene,        "--frames",   "1"};
        },
        {ZV_REFERENCE_BINARY}, Wall, "ms");
}
BENCHMARK_CAPTURE(BM_HeadlessStart, Startup, "Startup")
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessStart, SampleScene, "SampleScene")
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_WindowedMenu(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    ::unsetenv("SDL_VIDEODRIVER");
    const PlayerFolder folder;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    Pairs(
        state,
        [&] {
            return std::vector<std::string>{self, "--child-window-menu", folder.path.string()};
        },
        {ZV_REFERENCE_BINARY}, [](const bench::ChildRun& run) { return run.moments.at("presented"); }, "ms");
}
BENCHMARK(BM_WindowedMenu)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state) {
    const bool window = std::getenv("DISPLAY") != nullptr && std::getenv("ZV_BENCH_HEADLESS") == nullptr;
    if (window) {
        ::unsetenv("SDL_VIDEODRIVER");
    } else {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    const std::string seconds = std::to_string(state.range(0));
    const PlayerFolder folder;
    Pairs(
        state,
        [&] {
            std::vector<std::string> args{ZV_GAME_BINARY, "--data-dir",  folder.path.string(),
                                          "--scene",      "SampleScene", "--seconds",
                                          seconds};
            if (!window) args.push_back("--headless");
            return args;
        },
        {ZV_REFERENCE_BINARY, "--seconds", "3"}, [](const bench::ChildRun& run) { return run.peakRssMb; },
        "peak_mb");
    state.SetLabel(window ? "window" : "headless");
}
BENCHMARK(BM_PeakMemory)->Arg(10)->Arg(600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What main() does in a window, up to the main menu's first drawn frame.
int WindowMenuChild(const std::string& dataDir) {
    zv::Log::SetConsoleLevel(zv::LogLevel::Error);
    zv::EngineConfig config{.workerThreads = zv::EngineConfig::WindowWorkerThreads(), .dataDir = dataDir};
    config.headless = false;
    zv::Engine engine(config);
    engine.AddSystem<zv::Input>();
    auto& render = engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{.window = true, .openLater = true});
    engine.AddSystem<zv::UISystem>();
    engine.AddSystem<zv::AudioSystem>();
    game::RegisterGameScenes(engine.Scenes());
    game::StartGameServices();
    engine.Scenes().LoadNow("SampleScene");
    if (!zv::OpenWindowAfterHeadStart(engine)) return 1;
    zv::FramePacer pacer;
    for (int frame = 0; frame < 600 && render.framesDrawn() == 0; ++frame) {
        engine.Tick(pacer.BeginFrame());
        pacer.EndFrame();
    }
    const auto* hub = zv::GameObject::Find("Main Camera")->GetComponent<AllScript>();
    if (render.framesDrawn() == 0 || hub->menuNickname->text().empty()) return 1;  // the texts were in
    std::printf("@presented %lld\n", bench::SteadyNanoseconds());
    std::fflush(stdout);
    engine.RequestQuit();
    engine.Tick(1.0 / 60.0);
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child-window-menu") return WindowMenuChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
