// Main-thread cost of the jump game in the middle of a climb (about twenty platforms up, enemies
// and shots about): one frame headless (update only) and drawn by the software renderer, and how
// many simulated seconds of play a second of the machine runs headless. The autopilot plays
// through the keys; a hit is shrugged off and a lost play started again (outside the timing), so
// every measured frame is a frame of play. References: the empty scene's frame of
// bench_minigame_frame and the main menu's idle frame of bench_main_menu.
#include "bench/MiniGameBench.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/CameraFollow.h"
#include "game/minigames/jump/JumpAutopilot.h"
#include "game/minigames/jump/Jumper.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Assets::Src::Scripts::Zorb_Jump::CameraFollow;
using Assets::Src::Scripts::Zorb_Jump::JumpAutopilot;
using Assets::Src::Scripts::Zorb_Jump::Jumper;

constexpr double kFrame = 1.0 / 60.0;

struct Climb : bench::MiniGameWorld {
    Climb() {
        zv::Prefs::SetInt("infoMiniGame1", 1);
        Start();
    }
    // A new play, climbed for 20 s.
    void Start() {
        engine.Scenes().LoadNow("ZorbJump");
        engine.RunFrames(1);
        zv::Camera::main()->GetComponent<JumpAutopilot>()->SetOn(true);
        for (int i = 0; i < 20 * 60; ++i) Frame();
    }
    // One frame of play, keeping the play going.
    void Frame() {
        engine.Tick(kFrame);
        if (Jumper* j = Jumper::Instance.Get(); j != nullptr && j->IsKnockedOut()) {
            j->_isInputAble = true;
            j->Rigidbody->SetGravityScale(1.0f);
            j->Rigidbody->SetExcludeLayers(zv::LayerMask::Nothing());
            j->_spriteRenderer->SetFlipY(false);
        }
    }
    bool Over() { return zv::Camera::main()->GetComponent<CameraFollow>()->IsGameOver(); }
};

template <typename Work>
void Measure(benchmark::State& state, Climb& climb, Work work) {
    for (auto _ : state) {
        if (climb.Over()) climb.Start();
        const auto start = std::chrono::steady_clock::now();
        work();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_JumpFrameUpdate(benchmark::State& state) {
    Climb climb;
    Measure(state, climb, [&] { climb.Frame(); });
}
BENCHMARK(BM_JumpFrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_JumpFrameDrawSoftware(benchmark::State& state) {
    Climb climb;
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();
    Measure(state, climb, [&] {
        climb.Frame();
        benchmark::DoNotOptimize(render.DrawNow());
    });
}
BENCHMARK(BM_JumpFrameDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond);

// One simulated second of play headless; the counter says how many times faster than real time.
void BM_JumpSimulatedSecond(benchmark::State& state) {
    Climb climb;
    Measure(state, climb, [&] {
        for (int i = 0; i < 60; ++i) climb.Frame();
    });
    state.counters["xRealTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JumpSimulatedSecond)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
