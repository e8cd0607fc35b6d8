// Start-up cost of the procedural art: portraits, the whole picture kit, the sound kit.
#include "game/art/PortraitArt.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Portrait(benchmark::State& state) {
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::art::PortraitArt::Portrait(id++ % 155, game::art::Rarity::Legendary));
}
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond);

}  // namespace


namespace {
void BM_Character(benchmark::State& state) {
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::art::PortraitArt::Portrait(id++ % 155, game::art::Rarity::None));
}
BENCHMARK(BM_Character)->Unit(benchmark::kMillisecond);
void BM_PortraitDefault(benchmark::State& state) {
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::art::PortraitArt::Portrait(id++ % 155, game::art::Rarity::Default));
}
BENCHMARK(BM_PortraitDefault)->Unit(benchmark::kMillisecond);
}
BENCHMARK_MAIN();
