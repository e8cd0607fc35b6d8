// What the preference store does with a file it cannot use: damage (moved aside, a new store)
// against trouble (kept as it is, read what can be read, changes written once it can).
#include "engine/core/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

namespace zv {
namespace {

std::vector<std::string> DamagedCopies(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(e.path().filename().string());
    return names;
}

void StoreValues(const std::filesystem::path& file) {
    PreferenceStore store(file);
    store.SetInt("Music", 1);
    store.SetString("Color", "красный");
    store.SetFloat("Volume", 0.5f);
    ASSERT_TRUE(store.Flush());
}

// SQL straight on the file, as another program (or a hand) would change it.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

TEST(PreferenceStoreDamage, OnlyDamageIsMovedAsideAndSaidSo) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const auto& f) { std::ofstream(f) << std::string(4096, 'z'); }},
        {"pages overwritten",
         [](const auto& f) {
             StoreValues(f);
             RunSql(f,
                    "CREATE TABLE filler (x); INSERT INTO filler VALUES (randomblob(20000));"
                    "PRAGMA wal_checkpoint(TRUNCATE);");
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(4096);  // the table's first page
             out << std::string(4096, '\x7F');
         }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto file = dir / "p.sqlite3";
        c.damage(file);
        LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "' is damaged (")) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "a new store started")) << c.name;
            EXPECT_FALSE(store.HasKey("Music")) << c.name;
            store.SetInt("Fresh", 1);
            EXPECT_TRUE(store.Flush()) << c.name;
        }
        EXPECT_EQ(PreferenceStore(file).GetInt("Fresh"), 1) << c.name;
    }
}

TEST(PreferenceStoreDamage, AFailedMoveIsReportedAsFailed) {
    test::TempDir dir;
    const auto file = dir / "p.sqlite3";
    std::ofstream(file) << std::string(4096, 'z');
    test::FrozenFolder frozen(dir.path());
    if (!frozen.frozen()) GTEST_SKIP() << "the folder cannot be made read-only here";
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "' is damaged (file is not a database) and could not be moved aside"));
    EXPECT_FALSE(log.Contains("was kept as"));
    store.SetInt("A", 1);
    EXPECT_FALSE(store.Flush());
    frozen.Thaw();
    EXPECT_TRUE(store.Flush());  // now it can be moved aside and a new store made
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

// Rows another program wrote: a NULL key once stopped every start of the game.
TEST(PreferenceStoreDamage, RowsOfUnexpectedShapesAreSkippedAndTheRestLoads) {
    test::TempDir dir;
    const auto file = dir / "p.sqlite3";
    RunSql(file,
           "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
           "INSERT INTO prefs VALUES (NULL, 0, 1), ('Good', 0, 5), ('IntAsText', 0, 'five'),"
           "('UnknownType', 7, 1), ('TypeAsText', 'int', 1), ('NullText', 2, NULL), ('Huge', 0, 10000000000),"
           "('FloatFromInt', 1, 3), ('Text', 2, 'ok'), ('Blob', 2, x'00ff');");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_EQ(store.GetFloat("FloatFromInt"), 3.0f);
    EXPECT_EQ(store.GetString("Text"), "ok");
    for (const char* key : {"IntAsText", "UnknownType", "TypeAsText", "NullText", "Huge", "Blob"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("key \"") + key + "\" holds")) << key;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was skipped: it has no key"));
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// Each trouble begins on a store holding Music, Color and Volume and ends when the handle `begin`
// returns is let go (a null handle: it cannot be set up here). What must outlive it goes in `keep`.
struct Trouble {
    const char* name;
    std::function<std::shared_ptr<void>(const std::filesystem::path& dir, std::shared_ptr<void>& keep)> begin;
};

std::shared_ptr<void> HoldLock(const std::filesystem::path& dir, std::shared_ptr<void>&) {
    sqlite3* db = nullptr;
    sqlite3_open((dir / "p.sqlite3").c_str(), &db);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;",
                 nullptr, nullptr, nullptr);
    return std::shared_ptr<void>(db, [](void* p) {
        auto* handle = static_cast<sqlite3*>(p);
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    });
}

TEST(PreferenceStoreTrouble, AHealthyFileIsKeptReadAndWrittenOnceItCanBe) {
    const Trouble troubles[] = {
        {"locked by another connection", HoldLock},
        {
            "read-only folder and file",
            [](const std::filesystem::path& dir, std::shared_ptr<void>&) -> std::shared_ptr<void> {
                auto frozen = std::make_shared<test::FrozenFolder>(dir, true);
                return frozen->frozen() ? frozen : nullptr;
            },
        },
        {"full disk",
         [](const std::filesystem::path& dir, std::shared_ptr<void>& keep) -> std::shared_ptr<void> {
             auto disk = std::make_shared<test::SmallDisk>(dir / "disk", "256k");
             if (!disk->mounted()) return nullptr;
             keep = disk;
             StoreValues(dir / "disk" / "p.sqlite3");
             disk->Fill();
             return std::shared_ptr<void>(disk.get(), [disk](void*) { disk->Free(); });
         }},
    };
    for (const Trouble& t : troubles) {
        test::TempDir dir;
        const bool onDisk = std::string(t.name) == "full disk";
        const auto file = onDisk ? dir / "disk" / "p.sqlite3" : dir / "p.sqlite3";
        std::shared_ptr<void> keep;
        if (!onDisk) StoreValues(file);
        std::shared_ptr<void> trouble = t.begin(dir.path(), keep);
        if (!trouble) {
            // Only mounting a small disk may be refused (a container without the right); the rest must work.
            if (onDisk) {
                std::printf("[ SKIPPED  ] %s: no small disk can be mounted here\n", t.name);
            } else {
                ADD_FAILURE() << t.name << " cannot be set up here";
            }
            continue;
        }
        LogCapture log;
        auto store = std::make_unique<PreferenceStore>(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened for writing")) << t.name;
        EXPECT_EQ(store->GetInt("Music"), 1) << t.name;
        EXPECT_EQ(store->GetString("Color"), "красный") << t.name;
        EXPECT_EQ(store->GetFloat("Volume"), 0.5f) << t.name;
        store->SetInt("Music", 0);
        store->SetInt("Claimed", 1);
        EXPECT_FALSE(store->Flush()) << t.name;
        trouble.reset();
        EXPECT_TRUE(store->Flush()) << t.name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "are written to")) << t.name;
        store.reset();
        EXPECT_TRUE(DamagedCopies(file.parent_path()).empty()) << t.name;
        PreferenceStore again(file);
        EXPECT_EQ(again.GetInt("Music"), 0) << t.name;
        EXPECT_EQ(again.GetInt("Claimed"), 1) << t.name;
        EXPECT_EQ(again.GetFloat("Volume"), 0.5f) << t.name;
    }
}

// A lock taken while the store is open fails a write halfway through its transaction: the store
// lets its connection go whole (nothing of it left open) and writes once the lock is gone.
TEST(PreferenceStoreTrouble, AWriteThatFailsHalfwayClosesItsConnectionAndIsDoneLater) {
    test::TempDir dir;
    const auto file = dir / "p.sqlite3";
    StoreValues(file);
    PreferenceStore store(file);
    store.SetInt("Music", 0);
    ASSERT_TRUE(store.Flush());
    // Another writer (the store's open connection keeps any exclusive lock away).
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Claimed", 1);
    EXPECT_FALSE(store.Flush());
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_TRUE(store.Flush());
    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("Claimed"), 1);
}

// When nothing could be read, the game ran on defaults: what it wrote must not replace the values
// it never saw, only add what the file did not have.
TEST(PreferenceStoreTrouble, KeysOfAFileThatCouldNotBeReadStayAsTheyAre) {
    test::TempDir dir;
    const auto file = dir / "p.sqlite3";
    StoreValues(file);
    std::filesystem::rename(file, dir / "elsewhere");
    std::filesystem::create_directory(file);  // a folder in its place: nothing to read
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read either"));
    EXPECT_FALSE(store.HasKey("Music"));
    store.SetInt("Music", 0);  // a default the game wrote
    store.SetInt("New", 7);
    EXPECT_FALSE(store.Flush());
    std::filesystem::remove(file);
    std::filesystem::rename(dir / "elsewhere", file);
    EXPECT_TRUE(store.Flush());
    store.DeleteAll();
    store.SetInt("Again", 1);
    EXPECT_TRUE(store.Flush());
    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("Music"), 1);
    EXPECT_EQ(again.GetString("Color"), "красный");
    EXPECT_FALSE(again.HasKey("New"));  // removed by DeleteAll, which spares only the kept keys
    EXPECT_EQ(again.GetInt("Again"), 1);
}

}  // namespace
}  // namespace zv
