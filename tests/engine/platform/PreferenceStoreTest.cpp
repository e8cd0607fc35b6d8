#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Prefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

namespace zv {
namespace {

TEST(PreferenceStore, TypedValuesAndDefaults) {
    test::TempDir dir;
    PreferenceStore store(dir / "p.sqlite3");
    store.SetInt("Coins", 5);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Name", "Зорб");
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store.GetString("Name"), "Зорб");
    // A key holds one type; another type reads as the default.
    EXPECT_EQ(store.GetFloat("Coins", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("Coins", "x"), "x");
    EXPECT_EQ(store.GetInt("Name", -1), -1);
    // Keys are case-sensitive.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 3), 3);
    store.SetString("Coins", "now text");
    EXPECT_EQ(store.GetInt("Coins", -2), -2);
}

TEST(PreferenceStore, ChangesSurviveReopening) {
    test::TempDir dir;
    {
        PreferenceStore store(dir / "p.sqlite3");
        store.SetInt("A", 1);
        store.SetInt("B", 2);
        store.SetString("C", "three");
        store.DeleteKey("B");
        EXPECT_TRUE(store.Flush());
        store.SetFloat("D", 4.5f);  // committed by the destructor
    }
    PreferenceStore again(dir / "p.sqlite3");
    EXPECT_EQ(again.GetInt("A"), 1);
    EXPECT_FALSE(again.HasKey("B"));
    EXPECT_EQ(again.GetString("C"), "three");
    EXPECT_EQ(again.GetFloat("D"), 4.5f);
    again.DeleteAll();
    again.SetInt("E", 5);
    again.Flush();
    PreferenceStore third(dir / "p.sqlite3");
    EXPECT_FALSE(third.HasKey("A"));
    EXPECT_EQ(third.GetInt("E"), 5);
}

TEST(PreferenceStore, KeysAreDataNotSql) {
    test::TempDir dir;
    const std::string evil = "x'); DROP TABLE prefs; --";
    {
        PreferenceStore store(dir / "p.sqlite3");
        store.SetString(evil, "ok");
        store.Flush();
    }
    PreferenceStore again(dir / "p.sqlite3");
    EXPECT_EQ(again.GetString(evil), "ok");
}

TEST(PreferenceStore, DamagedFileIsKeptAsideAndANewStoreStarts) {
    test::TempDir dir;
    { std::ofstream(dir / "p.sqlite3") << std::string(4096, 'z'); }
    PreferenceStore store(dir / "p.sqlite3");
    store.SetInt("A", 1);
    EXPECT_TRUE(store.Flush());
    bool keptAside = false;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        keptAside |= e.path().filename().string().find("p.sqlite3.damaged-") == 0;
    EXPECT_TRUE(keptAside);
}

// A child process writes and flushes in a loop, telling the parent each flushed counter; the parent
// kills it with SIGKILL at a random moment. The store must open and hold at least the last
// flushed counter, with every row whole.
TEST(PreferenceStore, SurvivesKillNineOfAWriter) {
    test::TempDir dir;
    const auto file = dir / "p.sqlite3";
    std::mt19937 rng(1234);
    int lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PreferenceStore store(file);
            for (int i = store.GetInt("counter") + 1;; ++i) {
                store.SetInt("counter", i);
                store.SetString("text" + std::to_string(i % 50),
                                std::string(static_cast<size_t>(i % 200), 'q'));
                if (i % 7 == 0) {
                    store.Flush();
                    if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
                }
            }
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + rng() % 80));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int value = 0;
        while (read(pipeFds[0], &value, sizeof value) == sizeof value)
            lastReported = std::max(lastReported, value);
        close(pipeFds[0]);

        PreferenceStore store(file);
        EXPECT_GE(store.GetInt("counter"), lastReported) << "round " << round;
        for (int k = 0; k < 50; ++k) {
            const std::string text = store.GetString("text" + std::to_string(k));
            EXPECT_EQ(text, std::string(text.size(), 'q'));
        }
    }
    EXPECT_GT(lastReported, 0);
}

TEST(Prefs, OpensInThePersistentFolderOfTheEngine) {
    test::TempDir dir;
    {
        Engine engine(EngineConfig{.dataDir = dir.path()});
        Prefs::SetInt("Music", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / Prefs::kFileName));
    Engine engine(EngineConfig{.dataDir = dir.path()});
    EXPECT_EQ(Prefs::GetInt("Music"), 1);
}

}  // namespace
}  // namespace zv
