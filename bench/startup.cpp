// The boot chain as the game runs it, each run in a fresh process on a fresh data folder: the wall
// time from the process start to the first drawn frame of "Startup", and to "SampleScene", and the
// peak resident memory of the run. "fixed" runs headless frames of 1/60 s as fast as they go (the
// scripts' way), so the start-up's own waits cost only their frames; "paced" lets real time pass
// between frames as a window does, and its figure to the main scene has the waits taken off.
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
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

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
            std::printf("@first_frame %lld\n", Now());
        }
        if (InScene("SampleScene")) {
            std::printf("@sample_scene %lld\n", Now());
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
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string mode = paced ? "--child-paced" : "--child-fixed";
    std::string dir = data.path().string();
    char* argv[] = {self.data(), mode.data(), dir.data(), nullptr};
    const long long start = Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    long long firstFrame = 0, sampleScene = 0;
    if (const auto at = text.find("@first_frame "); at != std::string::npos)
        firstFrame = std::stoll(text.substr(at + std::strlen("@first_frame ")));
    if (const auto at = text.find("@sample_scene "); at != std::string::npos)
        sampleScene = std::stoll(text.substr(at + std::strlen("@sample_scene ")));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstFrame == 0 || sampleScene == 0)
        return std::nullopt;
    return ChildRun{static_cast<double>(firstFrame - start) / 1e6,
                    static_cast<double>(sampleScene - start) / 1e6,
                    static_cast<double>(usage.ru_maxrss) / 1024.0};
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
