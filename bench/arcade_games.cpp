// The three arcade games in play, headless: the cost of one frame mid-game, update only and
// drawn by the software renderer at 540 × 960, and how many times faster than real time a
// headless run simulates them. Each game is played by the players of the tests (a kick below the
// gap, a jump before the car, a finger on the ball), through the real input. Compare with
// bench_minigame_frame's play frame (the frame alone) and bench_main_menu's idle frame.
#include "bench/MiniGameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/pong/BallZorbPong.h"
#include "game/minigames/pong/GameManagerZorbPong.h"
#include "game/minigames/pong/PaddleZorbPong.h"
#include "tests/support/ArcadeBots.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

namespace Run = Assets::Src::Scripts::Zorb_Run;

constexpr int kWarmUpFrames = 180;  // three seconds in: pairs, cars and rallies under way
constexpr int kTimedFrames = 600;

// The game's scene open and seen before, on the mini-games' benchmark world.
struct Game : bench::MiniGameWorld {
    explicit Game(const char* scene) {
        engine.System<zv::Input>();
        engine.System<zv::Physics2D>();
        for (const char* key : {"infoMiniGame2", "infoMiniGame4", "infoMiniGame5"}) zv::Prefs::SetInt(key, 1);
        engine.Scenes().LoadNow(scene);
        engine.RunFrames(1);
    }
    template <typename T>
    static T* Find(const char* object) {
        return zv::GameObject::Find(object)->GetComponent<T>();
    }
};

// Plays `frames` frames of the game's scene the way its test player does, `each()` after every one;
// false when the play ended meanwhile.
using Player = std::function<bool(Game&, int frames, const std::function<void()>& each)>;

bool PlayBird(Game& game, int frames, const std::function<void()>& each) {
    auto* manager = Game::Find<GameManagerVimoBird>("GameManagerVimoBird");
    auto* spawner = Game::Find<SpawnerVimoBird>("Spawner");
    const PlayerVimoBird* flyer = manager->player.Get();
    game::test::TapKeyWhen(
        game.engine, zv::KeyCode::Space, frames,
        [&] { return game::test::FlyerShouldFlap(*spawner, *flyer); }, [&] { return manager->IsGameOver; },
        each);
    return !manager->IsGameOver;
}

bool PlayRunner(Game& game, int frames, const std::function<void()>& each) {
    auto* runner = Game::Find<::Player>("Player");
    auto* road = Game::Find<Run::RoadController>("RoadController");
    game::test::TapKeyWhen(
        game.engine, zv::KeyCode::Space, frames, [&] { return game::test::RunnerShouldJump(*road, *runner); },
        [&] { return runner->IsGameOver(); }, each);
    return !runner->IsGameOver();
}

bool PlayPong(Game& game, int frames, const std::function<void()>& each) {
    auto* manager = Game::Find<GameManagerZorbPong>("GameManagerZorbPong");
    const auto over = [manager] { return !manager->ball_obj->activeInHierarchy(); };
    game::test::TrackWithFinger(game.engine, *manager->playerPaddle->rigidbody, *manager->ball->rigidbody,
                                frames, over, each);
    return !over();
}

// Per frame: the time of a stretch of play in its middle; the counter: simulated over wall time.
void PlayedFrames(benchmark::State& state, const char* scene, const Player& play, bool draw) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(scene);
        if (!play(game, kWarmUpFrames, [] {})) {
            state.SkipWithError("the play ended during the warm-up");
            return;
        }
        zv::RenderSystem& render = zv::RenderSystem::Get();
        const std::function<void()> each = [&render, draw] {
            if (draw) benchmark::DoNotOptimize(render.DrawNow());
        };
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool alive = play(game, kTimedFrames, each);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!alive) {
            state.SkipWithError("the play ended while timed");
            return;
        }
        state.SetIterationTime(elapsed / kTimedFrames);
        simulated += kTimedFrames * game.engine.Config().frameTime;
        wall += elapsed;
    }
    state.counters["x_realtime"] = wall > 0.0 ? simulated / wall : 0.0;
}

void BM_RunnerFrameUpdate(benchmark::State& state) {
    PlayedFrames(state, "ZorbRun", PlayRunner, false);
}
void BM_BirdFrameUpdate(benchmark::State& state) {
    PlayedFrames(state, "VimoBird", PlayBird, false);
}
void BM_PongFrameUpdate(benchmark::State& state) {
    PlayedFrames(state, "ZorbPong", PlayPong, false);
}
void BM_RunnerFrameDrawSoftware(benchmark::State& state) {
    PlayedFrames(state, "ZorbRun", PlayRunner, true);
}
void BM_BirdFrameDrawSoftware(benchmark::State& state) {
    PlayedFrames(state, "VimoBird", PlayBird, true);
}
void BM_PongFrameDrawSoftware(benchmark::State& state) {
    PlayedFrames(state, "ZorbPong", PlayPong, true);
}
BENCHMARK(BM_RunnerFrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_BirdFrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_PongFrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BM_RunnerFrameDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BirdFrameDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PongFrameDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
