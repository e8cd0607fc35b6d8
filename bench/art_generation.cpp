// Start-up cost of the procedural art and sound. With --contact-sheets DIR it instead paints the
// whole kit and saves it there as PNG contact sheets, to look at.
#include "engine/core/Engine.h"
#include "engine/platform/ImageCodec.h"
#include "game/art/ArtKit.h"
#include "game/art/BackgroundArt.h"
#include "game/art/ContactSheet.h"
#include "game/art/SoundKit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

using game::art::ArtKit;
using game::art::Rarity;

// What the menu needs before its first frame: interface, currencies, cases, backdrops.
void BM_CommonSprites(benchmark::State& state) {
    for (auto _ : state) {
        ArtKit kit;
        kit.MakeCommonSprites();
        state.counters["sprites"] = static_cast<double>(kit.size());
    }
}
BENCHMARK(BM_CommonSprites)->Unit(benchmark::kMillisecond);

// The same set split over the engine's workers, as a loading screen would ask for it.
void BM_CommonSpritesOnWorkers(benchmark::State& state) {
    for (auto _ : state) {
        zv::Engine engine(zv::EngineConfig{.workerThreads = static_cast<unsigned>(state.range(0))});
        ArtKit kit;
        kit.PrepareCommonSprites();
        engine.RunUntil([&] { return kit.pending() == 0; }, 1000000);
    }
}
BENCHMARK(BM_CommonSpritesOnWorkers)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Portrait(benchmark::State& state) {
    int id = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::art::PortraitArt::Portrait(id++ % 155, Rarity::Legendary));
}
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond);

// The whole catalogue painted ahead on the engine's workers, as the menu does.
void BM_AllPortraitsOnWorkers(benchmark::State& state) {
    for (auto _ : state) {
        zv::Engine engine(zv::EngineConfig{.workerThreads = static_cast<unsigned>(state.range(0))});
        ArtKit kit;
        std::vector<ArtKit::PortraitRequest> all;
        for (int id = 0; id <= 154; ++id) all.push_back({id, static_cast<Rarity>(1 + id % 4)});
        kit.PreparePortraits(all);
        engine.RunUntil([&] { return kit.pending() == 0; }, 1000000);
    }
}
BENCHMARK(BM_AllPortraitsOnWorkers)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Background(benchmark::State& state) {
    int id = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::art::BackgroundArt::Background(id++ % 32));
}
BENCHMARK(BM_Background)->Unit(benchmark::kMillisecond);

// Sounds of the first minute: start-up jingle, click, menu tune.
void BM_StartupSounds(benchmark::State& state) {
    for (auto _ : state) {
        game::art::SoundKit kit;
        for (auto s :
             {game::art::Sound::StartupJingle, game::art::Sound::UiClick, game::art::Sound::MenuTune})
            benchmark::DoNotOptimize(kit.Clip(s));
    }
}
BENCHMARK(BM_StartupSounds)->Unit(benchmark::kMillisecond);

void BM_AllSounds(benchmark::State& state) {
    for (auto _ : state) {
        game::art::SoundKit kit;
        for (int s = 0; s <= static_cast<int>(game::art::Sound::MenuTune); ++s)
            benchmark::DoNotOptimize(kit.Clip(static_cast<game::art::Sound>(s)));
        for (int r = 1; r <= 4; ++r) benchmark::DoNotOptimize(kit.Fanfare(static_cast<Rarity>(r)));
        for (int g = 0; g < 5; ++g) benchmark::DoNotOptimize(kit.GameTune(g));
    }
}
BENCHMARK(BM_AllSounds)->Unit(benchmark::kMillisecond);

int SaveContactSheets(const std::filesystem::path& dir) {
    ArtKit kit;
    for (const auto& group : game::art::ContactSheet::WholeKit(kit)) {
        const auto path = dir / (group.name + ".png");
        zv::ImageCodec::SavePng(*game::art::ContactSheet::Build(group.sprites, group.columns, 200), path);
        std::printf("%s (%zu pictures)\n", path.c_str(), group.sprites.size());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--contact-sheets") == 0) return SaveContactSheets(argv[i + 1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
