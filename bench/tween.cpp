// Cost of one tween pass (TweenManager::OnAnimate) with many tweens running.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace zv {
namespace {

// Endless yoyo moves of n transforms with varied durations, as a busy menu would have them.
void BM_TransformTweens(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        Tween::LocalMove(t, {1, 2, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine.RunFrames(1);  // starts them and sets the frame time the passes below use
    TweenManager& manager = engine.System<TweenManager>();
    for (auto _ : state) manager.OnAnimate();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TransformTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Float value tweens with an OnUpdate callback each.
void BM_ValueTweensWithOnUpdate(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<size_t>(state.range(0));
    auto values = std::make_unique<float[]>(n);
    long long updates = 0;
    for (size_t i = 0; i < n; ++i) {
        Tween::Value(0.0f, 1.0f, 2.0f, [&values, i](float v) { values[i] = v; })
            .SetEase(Ease::OutBounce)
            .SetLoops(-1, LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    }
    engine.RunFrames(1);
    TweenManager& manager = engine.System<TweenManager>();
    for (auto _ : state) manager.OnAnimate();
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ValueTweensWithOnUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Endless sequences of two tweens each (n tweens in all).
void BM_SequenceTweens(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n / 2; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        Sequence s = Sequence::Create();
        s.Append(Tween::Scale(t, 1.2f, 0.5f)).Append(Tween::LocalMoveY(t, 3.0f, 0.5f));
        s.SetLoops(-1, LoopType::Yoyo);
    }
    engine.RunFrames(1);
    TweenManager& manager = engine.System<TweenManager>();
    for (auto _ : state) manager.OnAnimate();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SequenceTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
