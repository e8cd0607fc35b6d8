// Profile service: main-thread cost of a save's snapshot and serialisation, and the time from the
// component's start to a loaded profile, for a profile of realistic size (155 brawler slots).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/DataService.h"
#include "game/core/Utf8BomFile.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using Assets::Scripts::Services::DataService;

constexpr int kSlots = 155;

DataService* AddService() {
    auto* service = zv::GameObject::Create("DataService")->AddComponent<DataService>();
    service->_brawlersCount = kSlots;
    return service;
}

// Every counter set and about half of the brawlers owned.
void FillProfile(DataService& s) {
    s.AddGems(123456);
    s.AddCoins(987654);
    s.AddNoAdsTickets(12);
    s.AddTotalNumberOfGems(2345678);
    s.AddTotalNumberOfCoins(8765432);
    s.AddTotalNumberOfOpenCases(4321);
    s.AddNumberOfAdsViewed(321);
    for (int i = 0; i < 3; ++i) s.AddViewedAds(i, 7 + i);
    for (int slot = 0; slot < kSlots; slot += 2) s.SetBrawlersArray(slot, true);
    s.ChangeTotalNumberOfFighters(78);
    s.SetCurrentBrawler(42);
    s.SetNickname("Зорб Вимо Игрок");
    s.SelectAvatar(5);
    s.SetEnteredShop(1);
    s.ChangeZorbPassLevel(20);
    s.SetAuthorization(2);
    s.SetAge(1);
}

// An engine on a fresh folder with a loaded profile whose every counter is set.
struct FilledProfile {
    explicit FilledProfile(const char* folderName)
        : folder(folderName),
          engine(zv::EngineConfig{.seed = 1, .dataDir = folder.path()}),
          service(AddService()) {
        engine.RunUntil([this] { return service->IsLoaded(); });
        FillProfile(*service);
    }
    zv::test::TempDir folder;
    zv::Engine engine;
    DataService* service;
};

void BM_ProfileSnapshot(benchmark::State& state) {
    FilledProfile profile("bench-profile-snapshot");
    for (auto _ : state) benchmark::DoNotOptimize(profile.service->CreateSaveData());
}
BENCHMARK(BM_ProfileSnapshot)->Unit(benchmark::kMicrosecond);

void BM_ProfileSnapshotAndSerialise(benchmark::State& state) {
    FilledProfile profile("bench-profile-serialise");
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = profile.service->CreateSaveData().ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileSnapshotAndSerialise)->Unit(benchmark::kMicrosecond);

// From the frame in which the component starts until IsLoaded: the worker reads the file, the
// main thread parses and applies it. Frames are ticked back to back, as fast as they go.
void BM_ProfileLoadFromFile(benchmark::State& state) {
    FilledProfile profile("bench-profile-load");
    zv::Engine& engine = profile.engine;
    Utf8BomFile::Write(profile.folder / DataService::SaveFileName,
                       profile.service->CreateSaveData().ToJson());
    zv::Object::Destroy(profile.service->gameObject());
    engine.RunFrames(1);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DataService* service = AddService();
        state.ResumeTiming();
        while (!service->IsLoaded()) {
            engine.Tick(1.0 / 60.0);
            ++frames;
        }
        state.PauseTiming();
        zv::Object::Destroy(service->gameObject());
        engine.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProfileLoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
