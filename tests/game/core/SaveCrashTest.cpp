// Child processes keep changing and saving the profile, the system record and a preference, pause
// and quit, and are killed with SIGKILL at random moments, several at a time. Whatever a child
// leaves behind must be whole (every file parses with nothing to repair, the preference store
// passes its integrity check) and must hold at least what the child saw committed. The normal suite
// runs a short version; ZV_CRASH_KILLS sets the number of kills (scripts/fuzz runs 1,000).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/SaveData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

namespace core_test {
namespace {

using Assets::Scripts::Services::DataService;
using Assets::Scripts::Services::SaveUserData;

constexpr int kSlots = 155;
constexpr size_t kMostPendingWrites = 4;
constexpr int kParallelRuns = 4;
constexpr const char* kStepKey = "CrashStep";

bool Owned(int slot, int step) {
    return (slot + step) % 3 == 0;
}
zv::DateTime CollectedAt(int step) {
    return zv::DateTime(2024, 1, 1, 0, 0, 0, 0, zv::DateTimeKind::Local).AddSeconds(step);
}

// Profile step n, reached from step n - 1 through the service's operations only. A grant is saved
// at once, so the file may hold a state inside a step: the counters come first, then the flags
// that go, then the flags that come in slot order (each a grant), then the gem (a grant).
void ProfileStep(DataService& s) {
    const int n = s.TotalNumberOfGems() + 1;
    s.AddTotalNumberOfGems(1);
    s.AddTotalNumberOfCoins(2);
    s.AddTotalNumberOfOpenCases(3);
    s.AddViewedAds(n % 3, 1);
    s.SetNickname("Игрок " + std::to_string(n));
    for (int slot = 0; slot < kSlots; ++slot)
        if (!Owned(slot, n)) s.SetBrawlersArray(slot, false);
    for (int slot = 0; slot < kSlots; ++slot)
        if (Owned(slot, n)) s.SetBrawlersArray(slot, true);
    s.AddGems(n - s.Gems());  // a run killed inside a step left the gem out
}

void SystemStep(SaveData& d) {
    const int n = ++d.Bread;
    d.CurrentDayIndex = n % SaveData::kCalendarDays;
    d.LastCollectionDate = CollectedAt(n);
}

// What a child saw committed: profile, system record and preference steps.
struct Committed {
    int profile = 0;
    int system = 0;
    int pref = 0;
};

void Report(int fd, const Committed& c) {
    if (write(fd, &c, sizeof c) != sizeof c) _exit(3);
}

// Runs steps until killed, or quits normally after `quitAfter` steps. Every few steps it waits for
// every write and reports the steps as committed.
[[noreturn]] void RunChild(const std::filesystem::path& dir, int reportFd, int quitAfter) {
    zv::Engine engine(zv::EngineConfig{.seed = 1, .dataDir = dir});
    auto* service = zv::GameObject::Create("DataService")->AddComponent<DataService>();
    service->_brawlersCount = kSlots;
    auto* core = zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
    engine.RunUntil([&] { return service->IsLoaded() && core->SaveData.has_value(); }, 100000);
    for (int step = 1;; ++step) {
        ProfileStep(*service);
        SystemStep(*core->SaveData);
        zv::Prefs::SetInt(kStepKey, zv::Prefs::GetInt(kStepKey) + 1);
        engine.SetPaused(true);  // both services save
        engine.SetPaused(false);
        engine.Tick(1.0 / 60.0);
        while (engine.Tasks().Outstanding() > kMostPendingWrites) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            engine.Tasks().RunContinuations();
        }
        if (step == quitAfter) {
            engine.RequestQuit();
            engine.RunFrames(1);
            engine.Shutdown();
            zv::Prefs::Save();
            Report(reportFd,
                   {service->TotalNumberOfGems(), core->SaveData->Bread, zv::Prefs::GetInt(kStepKey)});
            _exit(0);
        }
        if (step % 8 == 0 && engine.Tasks().Drain(10.0) && zv::Prefs::Save())
            Report(reportFd,
                   {service->TotalNumberOfGems(), core->SaveData->Bread, zv::Prefs::GetInt(kStepKey)});
    }
}

// The record a save file holds; an absent file is fine (nothing saved yet), a file that is not
// whole is a failure.
template <typename Record>
std::optional<Record> ReadRecord(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::vector<std::string> problems;
    std::optional<Record> record = Record::FromJson(zv::FileSystem::ReadAllText(file), &problems);
    if (!record) ADD_FAILURE() << file << " holds no record";
    for (const std::string& problem : problems) ADD_FAILURE() << file << ": " << problem;
    return record;
}

// The step the profile file holds (0 when there is none), checking that it is a state the child
// really had: step n whole, or step n with a prefix of its new flags and without its gem.
int CheckProfile(const std::filesystem::path& file) {
    const std::optional<SaveUserData> d = ReadRecord<SaveUserData>(file);
    if (!d) return 0;
    const int n = d->TotalNumberOfGems;
    EXPECT_EQ(d->TotalNumberOfCoins, 2 * n);
    EXPECT_EQ(d->TotalNumberOfOpenCases, 3 * n);
    EXPECT_EQ(d->Nickname, n > 0 ? "Игрок " + std::to_string(n) : "");
    int views = 0;
    for (const int v : d->ViewedAds) views += v;
    EXPECT_EQ(views, n);
    EXPECT_LE(d->Gems, n) << "at step " << n;
    EXPECT_EQ(d->BrawlersArray.size(), static_cast<size_t>(kSlots));
    bool gap = false;  // an owned slot still false: every later owned slot must be false too
    for (int slot = 0; slot < static_cast<int>(d->BrawlersArray.size()); ++slot) {
        const bool flag = d->BrawlersArray[static_cast<size_t>(slot)];
        if (!Owned(slot, n) || n == 0) {
            EXPECT_FALSE(flag) << "slot " << slot;
        } else if (!flag) {
            gap = true;
        } else {
            EXPECT_FALSE(gap) << "slot " << slot << " owned after a gap";
        }
    }
    EXPECT_TRUE(d->Gems < n || !gap) << "the gem came before the last flag";
    return n;
}

int CheckSystem(const std::filesystem::path& file) {
    const std::optional<SaveData> d = ReadRecord<SaveData>(file);
    if (!d) return 0;
    const int n = d->Bread;
    EXPECT_EQ(d->CurrentDayIndex, n % SaveData::kCalendarDays);
    EXPECT_EQ(d->LastCollectionDate, CollectedAt(n));
    return n;
}

// The preference step, with the store's integrity checked by SQLite itself.
int CheckPrefs(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return 0;
    sqlite3* db = nullptr;
    int step = 0;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    EXPECT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") << file;
    sqlite3_finalize(check);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'CrashStep'", -1, &read, nullptr);
    if (sqlite3_step(read) == SQLITE_ROW) step = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    sqlite3_close(db);
    return step;
}

int Kills() {
    const char* kills = std::getenv("ZV_CRASH_KILLS");
    return kills != nullptr ? std::max(1, std::atoi(kills)) : 48;
}

// One folder, run after run: each run goes on from what the last one left.
struct Lane {
    zv::test::TempDir dir;
    pid_t child = -1;
    int reportFd = -1;
    Committed committed;  // the most any run of this folder saw committed
    Committed found;      // what the files held after the last run
};

void Start(Lane& lane, std::mt19937& random) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int quitAfter = std::uniform_int_distribution<int>(3, 60)(random);
    lane.child = fork();
    ASSERT_GE(lane.child, 0);
    if (lane.child == 0) {
        close(fds[0]);
        RunChild(lane.dir.path(), fds[1], quitAfter);
    }
    close(fds[1]);
    lane.reportFd = fds[0];
}

// Ends the lane's run (killing it unless it quit) and checks its files; true when it was killed.
bool Finish(Lane& lane) {
    const bool killed = kill(lane.child, SIGKILL) == 0;
    int status = 0;
    EXPECT_EQ(waitpid(lane.child, &status, 0), lane.child);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "status " << status;
    Committed c;
    while (read(lane.reportFd, &c, sizeof c) == sizeof c) {
        lane.committed.profile = std::max(lane.committed.profile, c.profile);
        lane.committed.system = std::max(lane.committed.system, c.system);
        lane.committed.pref = std::max(lane.committed.pref, c.pref);
    }
    close(lane.reportFd);
    const Committed found{CheckProfile(lane.dir / "game_user_data.json"),
                          CheckSystem(lane.dir / "game_system_data.json"),
                          CheckPrefs(lane.dir / zv::Prefs::kFileName)};
    EXPECT_GE(found.profile, lane.committed.profile);
    EXPECT_GE(found.system, lane.committed.system);
    EXPECT_GE(found.pref, lane.committed.pref);
    // Saved steps never go back.
    EXPECT_GE(found.profile, lane.found.profile);
    EXPECT_GE(found.system, lane.found.system);
    lane.found = found;
    return killed && WIFSIGNALED(status);
}

TEST(SaveCrash, KilledAtRandomMomentsLeavesOnlyWholeCommittedStates) {
    // fork() copies only the calling thread: no engine (and so no worker) may be alive here.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 1);
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> delayMs(5, 120);
    std::vector<Lane> lanes(kParallelRuns);
    const int wanted = Kills();
    int kills = 0;
    for (Lane& lane : lanes) Start(lane, random);
    for (size_t next = 0; kills < wanted && !::testing::Test::HasFailure();
         next = (next + 1) % lanes.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random) / kParallelRuns));
        kills += Finish(lanes[next]) ? 1 : 0;
        Start(lanes[next], random);
    }
    for (Lane& lane : lanes) Finish(lane);
    int saved = 0;
    for (const Lane& lane : lanes)
        saved += lane.found.profile > 0 && lane.found.system > 0 && lane.found.pref > 0;
    EXPECT_EQ(saved, kParallelRuns) << "some folder never got anything saved";
    std::printf("[ SaveCrash ] %d kills, every file whole and every committed step kept\n", kills);
}

}  // namespace
}  // namespace core_test
