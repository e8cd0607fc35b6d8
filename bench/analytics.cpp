// Main-thread cost of an analytics event (journal line plus durable-queue push) and of the cached
// number texts of the menu labels.
#include "engine/core/Engine.h"
#include "engine/platform/DurableQueue.h"
#include "game/analytics/AnalyticsBackends.h"
#include "game/core/CachedStringService.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Both back ends take the event; the upload itself runs on a worker and is not measured.
void BM_SendEvent(benchmark::State& state) {
    const zv::test::TempDir dir("bench-analytics");
    {
        zv::Engine engine(zv::EngineConfig{.seed = 1, .dataDir = dir.path()});
        auto& backends = game::analytics::AnalyticsBackends::Get();
        game::analytics::CollectorConfiguration c;
        c.url = "http://127.0.0.1:9/events";  // never pumped here
        c.applicationKey = "6f1c2a9e-3b7d-4e58-9a0c-2d4b8e7f1a35";
        c.queueFile = dir / "queue.sqlite3";
        c.queueCapacity = 1'000'000;
        backends.Collector().Activate(c);
        for (auto _ : state) backends.Send("Zorbjump_gems: 12");
    }
}
BENCHMARK(BM_SendEvent)->Unit(benchmark::kMicrosecond);

// Pushes until the writer has committed them: the throughput of the write-behind queue.
void BM_DurableQueueCommit(benchmark::State& state) {
    const zv::test::TempDir dir("bench-queue");
    {
        zv::DurableQueue queue(dir / "q.sqlite3", 10'000'000);
        const std::string record(120, 'x');
        for (auto _ : state) {
            for (int i = 0; i < 100; ++i) queue.Push(record);
            queue.Flush();
        }
        state.SetItemsProcessed(state.iterations() * 100);
    }
}
BENCHMARK(BM_DurableQueueCommit)->Unit(benchmark::kMicrosecond);

void BM_CachedText(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Assets::Scripts::Services::CachedStringService::GetCached(v++ % 500));
}
BENCHMARK(BM_CachedText);

void BM_FormattedText(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(std::to_string(v++ % 500));
}
BENCHMARK(BM_FormattedText);

}  // namespace

BENCHMARK_MAIN();
