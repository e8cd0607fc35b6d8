// Hand-damaged save files: whatever can be read is loaded, the original is kept aside before the
// repaired record replaces it, and the log says what happened.
#include "engine/core/LogCapture.h"
#include "game/core/SaveData.h"
#include "game/core/SaveSystem.h"
#include "tests/support/FileTestSupport.h"
#include "tests/game/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace core_test {
namespace {

using Assets::Scripts::Services::SaveUserData;
using Flags = std::vector<bool>;

// The damage in the tests is done by text search, so the values matter. "1250" is found first in
// Gems and "480" in Coins, and flags 2 and 3 are the first two true ones in a row, which is where
// the cut below is made. Check the searches when a value changes.
SaveUserData FullProfile() {
    SaveUserData p;
    p.TotalNumberOfOpenCases = 11;
    p.Gems = 1250;
    p.TotalNumberOfGems = 3000;
    p.Coins = 480;
    p.TotalNumberOfCoins = 900;
    p.NumberOfAdsViewed = 7;
    p.NoAdsTickets = 2;
    p.BrawlersArray = {true, false, true, true, false, false, false, false, false, true};
    p.TotalNumberOfFighters = 4;
    p.CurrentBrawler = 2;
    p.Nickname = "Зорб";
    p.SelectedAvatar = 3;
    p.HasEnteredShop = 1;
    p.ZorbPassLevel = 6;
    p.Authorization = 2;
    p.Age = 1;
    p.ViewedAds = {1, 2, 3};
    return p;
}

// Changes the first match only: "true" to "1" touches BrawlersArray[0] and leaves the other three
// true flags. A pattern that is not found fails the test and returns the text unchanged, so a new
// file layout shows up here.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Decodes a letter of one, two or three bytes per round and writes it as two bytes. "З" is D0 97:
// 0x10 << 6 | 0x17 gives 0x0417, written 17 04 in little-endian order. The input must be whole
// UTF-8, since the bytes after a lead byte are read unchecked.
std::string Utf16(const std::string& utf8, bool littleEndian, bool mark) {
    std::string out = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    // Through unsigned char first: where char is signed, 0xD0 would widen to a huge number and
    // pass the >= 0xE0 test as a three-byte letter.
    auto at = [&utf8](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    for (size_t i = 0; i < utf8.size();) {  // the fixture's text has no letters beyond U+FFFF
        const char32_t b = at(i);
        char32_t c = b;
        size_t n = 1;
        if (b >= 0xE0) {
            c = (b & 0x0F) << 12 | (at(i + 1) & 0x3F) << 6 | (at(i + 2) & 0x3F), n = 3;
        } else if (b >= 0xC0) {
            c = (b & 0x1F) << 6 | (at(i + 1) & 0x3F), n = 2;
        }
        const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        // Built from a list of two chars, so a zero byte is kept; an ASCII letter has zero as its
        // high byte.
        out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
        i += n;
    }
    return out;
}

// What the profile looks like after a damaged file loaded: the fixture's values except `changed`.
using Change = std::function<void(SaveUserData&)>;

// One damaged file and what must come of it. `changed` describes both the profile in memory and
// the one written back later. A null `log` skips the log check, and `keptAside` false expects no
// copy and ends the case there.
struct ProfileCase {
    const char* name;
    std::string bytes;
    Change changed;   // from the full profile
    const char* log;  // a line that must have been written
    bool keptAside = true;
    bool writtenBack = true;  // the repaired profile replaces the file at the autosave
};

TEST(DamagedProfile, EveryReadableMemberLoadsAndTheOriginalIsKeptAside) {
    const std::string full = FullProfile().ToJson();
    const auto none = [](SaveUserData&) {};
    // The search finds flags 2 and 3, and + 4 keeps the first "true" without its comma. Seven
    // members stand before BrawlersArray, the count that the log line names.
    const std::string cut = full.substr(0, full.find("true,\n        true") + 4);  // inside the flags
    // Gems of the wrong type fall back to the default, and 2147483648 belongs there because it is
    // one more than a 32-bit integer holds. Numbers out of range are moved instead: -5 gems become
    // 0, brawler 400 becomes 9, the last of ten, and pass level 90 becomes 20. Authorization as
    // text is reported as -1 and ends at 2, the fixture's own value, so no change is expected.
    const ProfileCase cases[] = {
        {"two bytes cut off", full.substr(0, full.size() - 2), none, "the text breaks off"},
        {"cut inside the brawler flags", cut,
         [](SaveUserData& p) {
             // The broken array gives nothing, not even the three flags before the cut, and the
             // members after it were never reached, so all of them are expected at their defaults.
             const SaveUserData fresh;
             p.BrawlersArray.assign(10, false);
             p.TotalNumberOfFighters = fresh.TotalNumberOfFighters, p.CurrentBrawler = fresh.CurrentBrawler;
             p.Nickname.clear(), p.SelectedAvatar = 0, p.HasEnteredShop = 0, p.ZorbPassLevel = 0;
             p.Authorization = 0, p.Age = 0, p.ViewedAds = {0, 0, 0};
         },
         "the 7 members before the break were read"},
        {"gems as text", Replace(full, "1250", "\"1250\""), [](SaveUserData& p) { p.Gems = 0; },
         "Gems is \"1250\", not a 32-bit integer; it keeps its default"},
        {"gems of 2^31", Replace(full, "1250", "2147483648"), [](SaveUserData& p) { p.Gems = 0; },
         "Gems is 2147483648, not a 32-bit integer"},
        {"gems as a float", Replace(full, "1250", "1250.5"), [](SaveUserData& p) { p.Gems = 0; },
         "Gems is 1250.5"},
        {"negative gems", Replace(full, "1250", "-5"), [](SaveUserData& p) { p.Gems = 0; },
         "Gems -5 is out of its range; it is 0 now"},
        {"a brawler outside the catalogue", Replace(full, "\"CurrentBrawler\": 2", "\"CurrentBrawler\": 400"),
         [](SaveUserData& p) { p.CurrentBrawler = 9; },
         "CurrentBrawler 400 is out of its range; it is 9 now"},
        {"a pass level past the end", Replace(full, "\"ZorbPassLevel\": 6", "\"ZorbPassLevel\": 90"),
         [](SaveUserData& p) { p.ZorbPassLevel = 20; }, "ZorbPassLevel 90 is out of its range; it is 20 now"},
        {"a flag as a number", Replace(full, "true", "1"),
         [](SaveUserData& p) { p.BrawlersArray[0] = false; }, "BrawlersArray[0] is 1, not true or false"},
        {"first-start state as text", Replace(full, "\"Authorization\": 2", "\"Authorization\": \"2\""), none,
         "Authorization -1 is out of its range; it is 2 now"},
        {"UTF-16 with its mark", Utf16(full, true, true), none, "the text is UTF-16 (little-endian)"},
        {"UTF-16 big-endian without a mark", Utf16(full, false, false), none,
         "the text is UTF-16 (big-endian)"},
        {"a byte that is not UTF-8 in the nickname", Replace(full, "Зорб", "Зо\xFFрб"),
         [](SaveUserData& p) { p.Nickname = "Зо\uFFFDрб"; }, "1 bytes that are not UTF-8 text were replaced"},
        {"not an object", "[1, 2]",
         [](SaveUserData& p) {
             // Nothing is read from an array, so a default profile is expected, with its lists at
             // full size: ten flags and three counters. The last `false` in the row ends the case
             // before the autosave part.
             p = SaveUserData();
             p.BrawlersArray.assign(10, false);
             p.ViewedAds = {0, 0, 0};
         },
         "Error loading save file: JSON must represent an object type.", true, false},
        {"two byte-order marks", std::string(kBom) + kBom + full, none, nullptr, false},
    };
    for (const ProfileCase& c : cases) {
        TestWorld world;
        world.WriteFile(kProfileFile, c.bytes);
        zv::LogCapture log;
        DataService* service = world.LoadedDataService(10);
        SaveUserData expected = FullProfile();
        c.changed(expected);
        SaveUserData loaded = service->CreateSaveData();
        EXPECT_EQ(loaded.ToJson(), expected.ToJson()) << c.name;
        if (c.log != nullptr) {
            EXPECT_TRUE(log.Contains(c.log)) << c.name;
        }
        world.Settle();

        const std::vector<std::string> copies = world.DamagedCopies(kProfileFile);
        ASSERT_EQ(copies.size(), c.keptAside ? 1u : 0u) << c.name;
        if (!c.keptAside) continue;
        EXPECT_EQ(world.ReadFile(copies[0]), c.bytes) << c.name;
        EXPECT_EQ(log.Count("could not be read whole"), 1u) << c.name;
        if (!c.writtenBack) continue;
        // The repaired profile is written back by the autosave and loads cleanly from then on.
        world.engine().RunSeconds(DataService::kAutosaveIntervalSeconds + 1);
        world.Settle();
        std::vector<std::string> problems;
        EXPECT_EQ(SaveUserData::FromJson(world.ReadFile(kProfileFile), &problems)->ToJson(),
                  expected.ToJson());
        EXPECT_TRUE(problems.empty()) << c.name;
    }
}

// The original stays where it is when it cannot be kept aside, and the repaired profile waits.
TEST(DamagedProfile, IsNeverWrittenOverBeforeItIsKept) {
    TestWorld world;
    const std::string damaged = Replace(FullProfile().ToJson(), "1250", "\"lots\"");
    world.WriteFile(kProfileFile, damaged);
    // In a read-only folder neither the copy nor the new file can be put in place, so the load and
    // the later save both meet the failure.
    zv::test::FrozenFolder frozen(world.PathOf(kProfileFile).parent_path());
    if (!frozen.frozen()) GTEST_SKIP() << "the folder cannot be made read-only here";
    zv::LogCapture log;
    DataService* service = world.LoadedDataService(10);
    world.Settle();
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "could not be kept aside"));
    service->AddGems(5);  // a grant asks for a save at once
    world.Settle();
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Error saving save file: "));
    frozen.Thaw();
    EXPECT_EQ(world.ReadFile(kProfileFile), damaged);

    // The pause retries both steps. Gems was text and loaded as 0, so the grant makes it 5, while
    // Coins comes through from the damaged file as 480.
    world.PauseAndSettle();
    ASSERT_EQ(world.DamagedCopies(kProfileFile).size(), 1u);
    EXPECT_EQ(world.ReadFile(world.DamagedCopies(kProfileFile)[0]), damaged);
    EXPECT_EQ(SaveUserData::FromJson(world.ReadFile(kProfileFile))->Gems, 5);
    EXPECT_EQ(SaveUserData::FromJson(world.ReadFile(kProfileFile))->Coins, 480);
}

TEST(DamagedProfile, FullDiskKeepsTheOriginalAndRetries) {
    TestWorld world;
    zv::test::SmallDisk disk(world.PathOf("disk"), "128k");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk can be mounted here";
    const auto file = world.PathOf("disk") / kProfileFile;
    const std::string damaged = Replace(FullProfile().ToJson(), "480", "\"many\"");
    zv::FileSystem::WriteAllTextAtomic(file, damaged);
    disk.Fill();
    SaveFile save(file);
    zv::LogCapture log;
    save.KeepAside("Test", "a test");
    zv::Task<> write = save.WriteAsync("{}");
    world.Settle();
    EXPECT_TRUE(write.IsFaulted());
    EXPECT_EQ(zv::FileSystem::ReadAllText(file), damaged);
    disk.Free();
    // The same SaveFile is used and KeepAside is not called again, so a failed write must leave
    // the object fit for another try.
    zv::Task<> again = save.WriteAsync("{}");
    world.Settle();
    EXPECT_FALSE(again.IsFaulted());
    // WriteAsync puts the byte-order mark before the text it is given.
    EXPECT_EQ(zv::FileSystem::ReadAllText(file), std::string(kBom) + "{}");
}

struct SystemCase {
    const char* name;
    std::string bytes;
    std::function<void(SaveData&)> changed;
    const char* log;
};

// The local date is written with its offset and the UTC one with Z. The bad-date cases search for
// +03:00, so they need a local zone with that offset; in another one Replace finds nothing and the
// test fails.
SaveData FullRecord() {
    SaveData d;
    d.Bread = 3;
    d.CurrentDayIndex = 12;
    d.LastCollectionDate = zv::DateTime(2024, 3, 6, 9, 30, 0, 0, zv::DateTimeKind::Local);
    d.RewardPending = 1;
    d.FirstTimeDailyReward = 1;
    d.TimeWhenLostFocus = zv::DateTime(2024, 3, 6, 6, 0, 0, 0, zv::DateTimeKind::Utc);
    return d;
}

TEST(DamagedSystemRecord, EveryReadableMemberLoadsAndTheOriginalIsKeptAside) {
    const std::string full = FullRecord().ToJson();
    // The first row keeps 30 characters from the key on: 19 for the quoted name, 2 for colon and
    // blank, 1 quote and 8 of the date, so the text ends at "2024-03-". A bad LastCollectionDate
    // is dropped, and day 31 goes back to 0, not to the nearest valid day.
    const SystemCase cases[] = {
        {"cut short", full.substr(0, full.find("\"TimeWhenLostFocus\"") + 30),
         [](SaveData& d) { d.TimeWhenLostFocus = {}; }, "the text breaks off"},
        {"a bad date", Replace(full, "2024-03-06T09:30:00+03:00", "06.03.2024"),
         [](SaveData& d) { d.LastCollectionDate.reset(); },
         "LastCollectionDate is \"06.03.2024\", not a date"},
        {"an empty date", Replace(full, "\"2024-03-06T09:30:00+03:00\"", "\"\""),
         [](SaveData& d) { d.LastCollectionDate.reset(); }, "LastCollectionDate is \"\", not a date"},
        {"the day index as text", Replace(full, "\"CurrentDayIndex\": 12", "\"CurrentDayIndex\": \"12\""),
         [](SaveData& d) { d.CurrentDayIndex = 0; }, "CurrentDayIndex is \"12\", not a 32-bit integer"},
        {"a day outside the calendar", Replace(full, "\"CurrentDayIndex\": 12", "\"CurrentDayIndex\": 31"),
         [](SaveData& d) { d.CurrentDayIndex = 0; }, "CurrentDayIndex 31 is outside the calendar"},
    };
    for (const SystemCase& c : cases) {
        TestWorld world;
        world.WriteFile(kSystemFile, c.bytes);
        zv::LogCapture log;
        GameCore* core = world.AddGameCore();
        // The record may take some frames to arrive. ASSERT ends the test if it never does,
        // because the next lines read the optional.
        ASSERT_TRUE(world.engine().RunUntil([core] { return core->SaveData.has_value(); }, 600)) << c.name;
        SaveData expected = FullRecord();
        c.changed(expected);
        EXPECT_EQ(*core->SaveData, expected) << c.name;
        EXPECT_TRUE(log.Contains(c.log)) << c.name;
        world.Settle();
        const std::vector<std::string> copies = world.DamagedCopies(kSystemFile);
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(world.ReadFile(copies[0]), c.bytes) << c.name;
        core->SaveGameData();
        world.Settle();
        EXPECT_EQ(*SaveData::FromJson(world.ReadFile(kSystemFile)), expected) << c.name;
        // Still one: saving the repaired record must not set a second copy aside.
        EXPECT_EQ(world.DamagedCopies(kSystemFile).size(), 1u) << c.name;
    }
}

}  // namespace
}  // namespace core_test
