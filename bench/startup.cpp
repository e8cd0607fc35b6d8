// The boot chain as the game runs it, each run in a fresh process on a fresh data folder: the wall
// time from the process start to the first drawn frame of "Startup", and to "SampleScene", and the
// peak resident memory of the run. "fixed" runs headless frames of 1/60 s as fast as they go (the
// scripts' way), so the start-up's own waits cost only their frames; "paced" lets real time pass
// between frames as a window does, and its figure to the main scene has the waits taken off.
#include "bench/support/ChildRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/DataService.h"
#include "game/core/StartupController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The start-up's own waits: the disclaimer's time and the pause after it (seconds).
constexpr double kStartupWaits = 2.5 + Src::Startup::StartupController::kPauseAfterDisclaimer;

bool InScene(const char* name) {
    return zv::SceneManager::GetActiveScene().name() == name;
}

// What main() does, then frames until the main scene has its profile; the moments go to stdout.
int RunChild(const std::string& dataDir, bool paced) {
    zv::Log::SetConsoleLevel(zv::LogLevel::Error);
    zv::Engine engine(zv::EngineConfig{.dataDir = dataDir});
    engine.AddSystem<zv::Input>();
    auto& render = engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{});
    engine.AddSystem<zv::UISystem>();
    game::RegisterGameScenes(engine.Scenes());
    game::StartGameServices();
    engine.Scenes().LoadNow(game::kFirstScene);
    bool drawn = false;
    constexpr std::chrono::duration<double> kFrame(1.0 / 60.0);
    Clock::time_point last = Clock::now();
    for (long frame = 0; frame < 100000; ++frame) {
        const Clock::time_point now = Clock::now();
        // The first frame that ran in the start-up scene (it loads at the end of the boot frame).
        const bool inStartup = InScene("Startup");
        engine.Tick(paced ? std::chrono::duration<double>(now - last).count() : kFrame.count());
        last = now;
        if (!drawn && inStartup) {
            render.DrawNow();
            drawn = true;
            std::printf("@first_frame %lld\n", bench::SteadyNanoseconds());
        }
        if (InScene("SampleScene")) {
            std::printf("@sample_scene %lld\n", bench::SteadyNanoseconds());
            break;
        }
        if (paced) std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(kFrame));
    }
    const auto* data = Assets::Scripts::Services::DataService::Instance();
    engine.RunUntil([data] { return data == nullptr || data->IsLoaded(); }, 600);
    std::fflush(stdout);
    engine.RequestQuit();
    engine.Tick(1.0 / 60.0);
    engine.Shutdown();
    return 0;
}

struct ChildRun {
    double firstFrameMs = 0;
    double sampleSceneMs = 0;
    double peakRssMb = 0;
};

// Runs this program again as the child and reads its moments and its peak memory.
std::optional<ChildRun> SpawnChild(bool paced) {
    const zv::test::TempDir data("bench-startup");
    const auto run = bench::RunChild({std::filesystem::read_symlink("/proc/self/exe").string(),
                                      paced ? "--child-paced" : "--child-fixed", data.path().string()});
    if (!run || !run->moments.contains("first_frame") || !run->moments.contains("sample_scene"))
        return std::nullopt;
    return ChildRun{run->moments.at("first_frame"), run->moments.at("sample_scene"), run->peakRssMb};
}

void BM_Startup(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    ChildRun sum;
    int runs = 0;
    for (auto _ : state) {
        const auto run = SpawnChild(paced);
        if (!run) {
            state.SkipWithError("the child run failed");
            return;
        }
        state.SetIterationTime(run->sampleSceneMs / 1000.0);
        sum.firstFrameMs += run->firstFrameMs;
        sum.sampleSceneMs += run->sampleSceneMs;
        sum.peakRssMb = std::max(sum.peakRssMb, run->peakRssMb);
        ++runs;
    }
    state.counters["first_frame_ms"] = sum.firstFrameMs / runs;
    state.counters["to_sample_scene_ms"] = sum.sampleSceneMs / runs;
    if (paced) state.counters["beyond_waits_ms"] = sum.sampleSceneMs / runs - kStartupWaits * 1000.0;
    state.counters["peak_rss_mb"] = sum.peakRssMb;
}
BENCHMARK(BM_Startup)
    ->ArgName("paced")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 &&
        (std::strcmp(argv[1], "--child-fixed") == 0 || std::strcmp(argv[1], "--child-paced") == 0))
        return RunChild(argv[2], std::strcmp(argv[1], "--child-paced") == 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
