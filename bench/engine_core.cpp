// Engine overhead: frames with many updating components, routine resumption, preference writes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

// Update does one multiply and one add, so the measured frame time is mostly the engine's own cost
// of reaching each component.
class Spinner : public zv::Component {
public:
    void Update() override { angle += zv::Time::deltaTime() * 90.0f; }
    float angle = 0.0f;
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    zv::Engine engine(zv::EngineConfig{.seed = 1});
    for (int64_t i = 0; i < state.range(0); ++i) zv::GameObject::Create("o")->AddComponent<Spinner>();
    // Run before timing, so one-off work in the new components' first frames stays out of the
    // result.
    engine.RunFrames(2);
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Waiter : public zv::Component {};

// Never finishes by itself; counter must stay valid for as long as the engine is ticked.
zv::Routine EveryFrame(int* counter) {
    for (;;) {
        ++*counter;
        // Hands control back to the engine; without it the loop would spin for ever inside one
        // tick.
        co_await zv::NextFrame{};
    }
}

void BM_RoutineResumption(benchmark::State& state) {
    zv::Engine engine(zv::EngineConfig{.seed = 1});
    int counter = 0;
    auto* host = zv::GameObject::Create("host")->AddComponent<Waiter>();
    for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(EveryFrame(&counter));
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    // One tick counts as range(0) resumptions: 10 ticks with 1000 routines report 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResumption)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Main-thread cost of a preference write (the commit happens behind, on the writer thread).
void BM_PreferenceWrite(benchmark::State& state) {
    const zv::test::TempDir dir("bench-prefs");
    {
        zv::PreferenceStore store(dir / "prefs.sqlite3");
        int i = 0;
        for (auto _ : state) {
            // Keys cycle through key0 to key63, so i = 64 overwrites key0 and the store stops
            // growing. Building the key string is timed too.
            store.SetInt("key" + std::to_string(i % 64), i);
            ++i;
        }
        // Outside the loop, so waiting for the queued writes is not timed.
        store.Flush();
    }
}
BENCHMARK(BM_PreferenceWrite)->Unit(benchmark::kMicrosecond);

// Write plus flush: what a durable save of one value costs end to end.
void BM_PreferenceWriteAndFlush(benchmark::State& state) {
    const zv::test::TempDir dir("bench-prefs-flush");
    {
        zv::PreferenceStore store(dir / "prefs.sqlite3");
        int i = 0;
        for (auto _ : state) {
            // The value changes each time, so no write repeats the stored one.
            store.SetInt("key", i++);
            store.Flush();
        }
    }
}
BENCHMARK(BM_PreferenceWriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
