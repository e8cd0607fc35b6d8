// A child process keeps changing and saving the profile and the system record and is killed with
// SIGKILL at random moments; whatever it leaves behind must be a whole state it really saved.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SaveData.h"
#include "game/core/Utf8BomFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace core_test {
namespace {

using Assets::Scripts::Services::DataService;
using Assets::Scripts::Services::SaveUserData;

constexpr int kSlots = 155;
constexpr int kRounds = 40;
constexpr size_t kMostPendingWrites = 4;

bool Owned(int slot, int step) {
    return (slot + step) % 3 == 0;
}
zv::DateTime CollectedAt(int step) {
    return zv::DateTime(2024, 1, 1, 0, 0, 0, 0, zv::DateTimeKind::Local).AddSeconds(step);
}

// Profile step n, reached from step n - 1 through the service's operations only.
void ProfileStep(DataService& s) {
    const int n = s.Gems() + 1;
    s.AddGems(1);
    s.AddCoins(2);
    s.AddTotalNumberOfOpenCases(3);
    s.AddViewedAds(n % 3, 1);
    s.SetNickname("Игрок " + std::to_string(n));
    for (int slot = 0; slot < kSlots; ++slot) s.SetBrawlersArray(slot, Owned(slot, n));
}

void SystemStep(SaveData& d) {
    const int n = ++d.CurrentDayIndex;
    d.Bread = 2 * n;
    d.LastCollectionDate = CollectedAt(n);
}

[[noreturn]] void RunChild(const std::filesystem::path& dir) {
    zv::Engine engine(zv::EngineConfig{.seed = 1, .dataDir = dir});
    auto* service = zv::GameObject::Create("DataService")->AddComponent<DataService>();
    service->_brawlersCount = kSlots;
    auto* core = zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
    engine.RunUntil([&] { return service->IsLoaded() && core->SaveData.has_value(); }, 100000);
    for (;;) {
        ProfileStep(*service);
        SystemStep(*core->SaveData);
        engine.SetPaused(true);  // both services save
        engine.SetPaused(false);
        engine.Tick(1.0 / 60.0);
        while (engine.Tasks().Outstanding() > kMostPendingWrites) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            engine.Tasks().RunContinuations();
        }
    }
}

// The record a save file holds; an absent file is fine (nothing saved yet), a file without a
// record is a failure.
template <typename Record>
std::optional<Record> ReadRecord(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::optional<Record> record = Record::FromJson(Utf8BomFile::Read(file));
    if (!record) ADD_FAILURE() << file << " holds no record";
    return record;
}

// The step the profile file holds (0 when there is none), checking that it is one whole step.
int CheckProfile(const std::filesystem::path& file) {
    const std::optional<SaveUserData> d = ReadRecord<SaveUserData>(file);
    if (!d) return 0;
    const int n = d->Gems;
    EXPECT_EQ(d->Coins, 2 * n);
    EXPECT_EQ(d->TotalNumberOfOpenCases, 3 * n);
    EXPECT_EQ(d->Nickname, "Игрок " + std::to_string(n));
    int views = 0;
    for (const int v : d->ViewedAds) views += v;
    EXPECT_EQ(views, n);
    EXPECT_EQ(d->BrawlersArray.size(), static_cast<size_t>(kSlots));
    for (int slot = 0; slot < static_cast<int>(d->BrawlersArray.size()); ++slot) {
        EXPECT_EQ(d->BrawlersArray[static_cast<size_t>(slot)], n > 0 && Owned(slot, n)) << "slot " << slot;
    }
    return n;
}

int CheckSystem(const std::filesystem::path& file) {
    const std::optional<SaveData> d = ReadRecord<SaveData>(file);
    if (!d) return 0;
    const int n = d->CurrentDayIndex;
    EXPECT_EQ(d->Bread, 2 * n);
    EXPECT_EQ(d->LastCollectionDate, CollectedAt(n));
    return n;
}

TEST(SaveCrash, KilledAtRandomMomentsLeavesOnlyWholeSavedStates) {
    // fork() copies only the calling thread: no engine (and so no worker) may be alive here.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 1);
    zv::test::TempDir dir;
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> delayMs(5, 80);
    int profile = 0, system = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunChild(dir.path());
        // The last round runs long enough that progress is certain.
        const int delay = round + 1 == kRounds ? 500 : delayMs(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        // Each run goes on from what the last one left, so the saved steps never go back.
        const int nextProfile = CheckProfile(dir / "game_user_data.json");
        const int nextSystem = CheckSystem(dir / "game_system_data.json");
        EXPECT_GE(nextProfile, profile) << "round " << round;
        EXPECT_GE(nextSystem, system) << "round " << round;
        profile = nextProfile;
        system = nextSystem;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(profile, 0);
    EXPECT_GT(system, 0);
}

}  // namespace
}  // namespace core_test
