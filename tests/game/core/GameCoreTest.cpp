/*
 * Checks the system record that GameCore holds in SaveData and SaveSystem moves to and from disk.
 * A load tries the file, then the older preference key, then defaults, and SaveData is an empty
 * optional until that is settled, so tests with a file run the engine until it has a value. A save
 * takes its snapshot at the request and writes as a task, which must settle before the file is
 * read. Further tests cover the single instance, its listeners and the debug label.
 */
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/SaveSystem.h"
#include "tests/game/core/CoreFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace core_test {
namespace {

using Assets::Scripts::BrawlerRarityType;
using zv::DateTime;
using zv::DateTimeKind;

// The default date is written without Z or an offset, and BrawlerRequestInfo is the one number
// that does not start at 0. The text is compared byte for byte, with its two-space indent.
const char* const kDefaultRecord = R"({
  "SkipAdsTicket": 0,
  "Bread": 0,
  "King": 0,
  "Friends": 0,
  "CurrentDayIndex": 0,
  "LastCollectionDate": null,
  "RewardPending": 0,
  "IsFirstIniNicknameAndAge": 0,
  "BreadClicksCount": 0,
  "BackToMenuCount": 0,
  "RepeatGameCount": 0,
  "GameStartCounter": 0,
  "FirstTimeDailyReward": 0,
  "WasPlayerProfileMenuFirstTimeOpened": 0,
  "WasShopMenuFirstTimeOpened": 0,
  "WasFightersMenuFirstTimeOpened": 0,
  "TimeWhenLostFocus": "0001-01-01T00:00:00",
  "BrawlerRequestInfo": -1,
  "BrawlerTypeRequestInfo": 0
})";

// Numbers the seventeen integers 1 to 17 in the order the file lists them, so two swapped members
// show up in the text. A new integer belongs at its place in this list, with kFullRecord
// renumbered to match.
SaveData RecordWithEveryMember() {
    SaveData d;
    int value = 1;
    for (std::int32_t* member :
         {&d.SkipAdsTicket, &d.Bread, &d.King, &d.Friends, &d.CurrentDayIndex, &d.RewardPending,
          &d.IsFirstIniNicknameAndAge, &d.BreadClicksCount, &d.BackToMenuCount, &d.RepeatGameCount,
          &d.GameStartCounter, &d.FirstTimeDailyReward, &d.WasPlayerProfileMenuFirstTimeOpened,
          &d.WasShopMenuFirstTimeOpened, &d.WasFightersMenuFirstTimeOpened, &d.BrawlerRequestInfo,
          &d.BrawlerTypeRequestInfo})
        *member = value++;
    // A tick is 100 ns, so 1234500 of them are 0.12345 s. The file shows .12345, without the zeros
    // at the end.
    d.LastCollectionDate = DateTime(2024, 3, 6, 12, 5, 9, 0, DateTimeKind::Local).AddTicks(1234500);
    d.TimeWhenLostFocus = DateTime(2024, 3, 7, 1, 2, 3, 0, DateTimeKind::Utc);
    return d;
}

// The +03:00 comes from a local date, so the comparison needs a local zone with that offset.
const char* const kFullRecord = R"({
  "SkipAdsTicket": 1,
  "Bread": 2,
  "King": 3,
  "Friends": 4,
  "CurrentDayIndex": 5,
  "LastCollectionDate": "2024-03-06T12:05:09.12345+03:00",
  "RewardPending": 6,
  "IsFirstIniNicknameAndAge": 7,
  "BreadClicksCount": 8,
  "BackToMenuCount": 9,
  "RepeatGameCount": 10,
  "GameStartCounter": 11,
  "FirstTimeDailyReward": 12,
  "WasPlayerProfileMenuFirstTimeOpened": 13,
  "WasShopMenuFirstTimeOpened": 14,
  "WasFightersMenuFirstTimeOpened": 15,
  "TimeWhenLostFocus": "2024-03-07T01:02:03Z",
  "BrawlerRequestInfo": 16,
  "BrawlerTypeRequestInfo": 17
})";

class GameCoreTest : public CoreFixture {
protected:
    // EXPECT lets the test go on after a load that never ends, so value_or returns a default
    // record where reading the empty optional would be undefined.
    SaveData LoadedRecord() {
        GameCore* core = AddGameCore();
        EXPECT_TRUE(engine().RunUntil([core] { return core->SaveData.has_value(); }, 600));
        return core->SaveData.value_or(SaveData{});
    }
};

TEST_F(GameCoreTest, FirstRunHasDefaultsAtOnceAndNoFile) {
    GameCore* core = AddGameCore();
    EXPECT_EQ(GameCore::Instance(), core);
    // No frame has run yet: with neither a file nor an older key, the defaults are there as soon
    // as the component is added.
    ASSERT_TRUE(core->SaveData);
    EXPECT_EQ(*core->SaveData, SaveData{});
    engine().RunFrames(2);
    EXPECT_FALSE(FileExists(kSystemFile));
}

TEST_F(GameCoreTest, RecordIsWrittenExactlyAndReadBackWithItsKinds) {
    for (const auto& [record, text] :
         {std::pair{SaveData{}, kDefaultRecord}, {RecordWithEveryMember(), kFullRecord}}) {
        SaveSystem::SaveGameDataAsync(record).Forget();
        Settle();
        EXPECT_EQ(ReadFile(kSystemFile), std::string(kBom) + text);

        // The new engine has to read the record from disk; the one in memory would prove nothing
        // about the file.
        StartEngine();
        const SaveData loaded = LoadedRecord();
        EXPECT_EQ(loaded, record);
        EXPECT_EQ(loaded.LastCollectionDate.has_value(), record.LastCollectionDate.has_value());
        if (record.LastCollectionDate) {
            // Kinds are checked on their own, so the test does not depend on whether == compares
            // them.
            EXPECT_EQ(loaded.LastCollectionDate->Kind(), DateTimeKind::Local);
        }
        EXPECT_EQ(loaded.TimeWhenLostFocus.Kind(), record.TimeWhenLostFocus.Kind());
    }
}

// Where the record comes from: the file, else the older key, else defaults.
TEST(SaveSystemLoad, FirstSourceThatYieldsARecordWins) {
    // `file` or `legacy` without a value means that the source does not exist, which is not the
    // same as an empty text. `legacyKept` counts only when `legacy` is set.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> legacy;
        std::int32_t bread;  // Bread of the record that was used
        bool legacyKept;
        const char* error;
    };
    const std::string legacy = R"({"Bread": 3, "CurrentDayIndex": 2})";
    // Bread tells the source: 5 is the file, 3 the older key and 0 the defaults. A file that is
    // blank, null, corrupt or not an object passes the load on to the key. The key is deleted once
    // its record has been used, and stays when the file wins or when its own text is empty or
    // corrupt.
    const Case cases[] = {
        {"white-space file", " \n\t", legacy, 3, false, nullptr},
        {"null file", "null", legacy, 3, false, nullptr},
        {"empty file", "", std::nullopt, 0, false, nullptr},
        {"corrupt file", "{\"Bread\": ", legacy, 3, false, "LoadGameDataAsync file read failed: "},
        {"file of the wrong shape", "[5]", legacy, 3, false, "LoadGameDataAsync file read failed: "},
        {"file without BOM", R"({"Bread": 5, "Unknown": [1], "LastCollectionDate": null})", legacy, 5, true,
         nullptr},
        {"file with BOM", std::string(kBom) + R"({"Bread": 5})", legacy, 5, true, nullptr},
        // A bad member costs only itself; the file's record wins over the older key.
        {"bad date", R"({"Bread": 5, "TimeWhenLostFocus": "soon"})", legacy, 5, true,
         "[SaveSystem::LoadGameDataAsync] TimeWhenLostFocus is \"soon\", not a date and time"},
        {"empty legacy text", std::nullopt, "", 0, true, nullptr},
        {"corrupt legacy text", std::nullopt, "{oops", 0, true, "LoadGameDataAsync preference read failed: "},
        {"legacy only", std::nullopt, legacy, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        TestWorld world;
        if (c.file) world.WriteFile(kSystemFile, *c.file);
        if (c.legacy) zv::Prefs::SetString(SaveSystem::SaveKey, *c.legacy);
        zv::LogCapture log;
        GameCore* core = world.AddGameCore();
        ASSERT_TRUE(world.engine().RunUntil([core] { return core->SaveData.has_value(); }, 600)) << c.name;
        EXPECT_EQ(core->SaveData->Bread, c.bread) << c.name;
        EXPECT_EQ(core->SaveData->King, 0) << c.name;
        if (c.legacy) {
            EXPECT_EQ(zv::Prefs::HasKey(SaveSystem::SaveKey), c.legacyKept) << c.name;
        }
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(c.error)) << c.name;
        }
        // The file is neither deleted nor repaired; the next save replaces it.
        if (c.file) {
            EXPECT_EQ(world.ReadFile(kSystemFile), *c.file) << c.name;
        }
        core->SaveGameData();
        world.Settle();
        const auto saved = SaveData::FromJson(world.ReadFile(kSystemFile).substr(3));
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(*saved, *core->SaveData) << c.name;
    }
}

TEST_F(GameCoreTest, RecordFromTheFileArrivesAFrameLater) {
    WriteFile(kSystemFile, R"({"CurrentDayIndex": 4})");
    GameCore* core = AddGameCore();
    // The file is not read inside AddGameCore, so code that runs right after it must allow for an
    // empty SaveData.
    EXPECT_FALSE(core->SaveData);
    ASSERT_TRUE(engine().RunUntil([core] { return core->SaveData.has_value(); }, 600));
    EXPECT_EQ(core->SaveData->CurrentDayIndex, 4);
}

TEST_F(GameCoreTest, SaveFailuresAreLoggedAndNothingIsWritten) {
    zv::LogCapture log;
    SaveSystem::SaveGameDataAsync(std::nullopt).Forget();
    EXPECT_TRUE(log.Contains(zv::LogLevel::Warning, "SaveGameDataAsync: data is null"));
    Settle();
    EXPECT_FALSE(FileExists(kSystemFile));

    // A folder that is not empty stands at the file's path, so the write cannot replace it.
    std::filesystem::create_directories(PathOf(kSystemFile) / "blocker");
    zv::Task<> failing = SaveSystem::SaveGameDataAsync(SaveData{});
    ASSERT_TRUE(engine().RunUntil([&] { return failing.IsCompleted(); }, 600));
    // The failure goes to the log only: the task ends without a fault, so a caller that waits for
    // it cannot tell.
    EXPECT_FALSE(failing.IsFaulted());
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "SaveGameDataAsync failed: "));
}

TEST_F(GameCoreTest, OverlappingSavesLeaveTheLastRequestInTheFile) {
    GameCore* core = AddGameCore();
    // Forty saves are requested with no frame between them. Their writes must not overtake each
    // other, so the file ends with 40, the last request.
    for (int i = 1; i <= 40; ++i) {
        core->SaveData->Bread = i;
        core->SaveGameData();
    }
    core->SaveData->Bread = 99;  // the snapshot was taken at the request
    Settle();
    EXPECT_EQ(SaveData::FromJson(ReadFile(kSystemFile))->Bread, 40);
}

TEST_F(GameCoreTest, PauseSavesAndQuitOnlyReportsTheExit) {
    GameCore* core = AddGameCore();
    zv::GameObject::Create("Analytics")->AddComponent<Assets::Scripts::Services::AnalyticsService>();
    core->SaveData->CurrentDayIndex = 4;
    PauseAndSettle();
    EXPECT_EQ(SaveData::FromJson(ReadFile(kSystemFile))->CurrentDayIndex, 4);

    // Changed after the pause and never saved, so the file must still say 4 after the quit and the
    // shutdown.
    core->SaveData->CurrentDayIndex = 5;
    engine().RequestQuit();
    engine().RunFrames(1);
    const auto& sent = Assets::Scripts::Services::AnalyticsService::EventsSentThisRun();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "game_exit"), 1);
    engine().Shutdown();
    EXPECT_EQ(SaveData::FromJson(ReadFile(kSystemFile))->CurrentDayIndex, 4);
    EXPECT_NE(ReadFile("analytics/events.jsonl").find("\"event\":\"game_exit\""), std::string::npos);
}

TEST_F(GameCoreTest, LaterCopyDestroysItselfAndListenersStay) {
    GameCore* core = AddGameCore();
    int services = 0;
    std::vector<int> payments;
    core->OnServicesInitializationHandler.Add([&] { ++services; });
    core->OnRequestCasePaymentHandler.Add([&](int price, int id, BrawlerRarityType rarity) {
        payments = {price, id, static_cast<int>(rarity)};
    });
    core->SaveData->Bread = 8;

    // The copy is gone after one frame. Had it taken over as the instance, the events raised
    // through Instance below would not reach the two listeners added to the first one.
    zv::Ref<GameCore> copy = AddGameCore();
    engine().RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameCore::Instance(), core);
    EXPECT_EQ(core->SaveData->Bread, 8);  // loaded once per process
    GameCore::Instance()->OnServicesInitializationHandler.Raise();
    GameCore::Instance()->OnRequestCasePaymentHandler.Raise(30, 12, BrawlerRarityType::Epic);
    GameCore::Instance()->OnRequestBrawlerRewardHandler.Raise();  // no listener: nothing happens
    EXPECT_EQ(services, 1);
    EXPECT_EQ(payments, (std::vector<int>{30, 12, 2}));
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(GameCoreDebug, DebugButtonTextShowsTheCalendarState) {
    TestWorld world;
    GameCore* core = world.AddGameCore();
    ASSERT_TRUE(world.engine().RunUntil([core] { return core->SaveData.has_value(); }, 600));
    // The debug method is given no label and has to find one by itself, so the canvas and its Text
    // must exist before the call.
    zv::GameObject* canvas = zv::GameObject::Create<zv::RectTransform>("DebugCanvas");
    auto* label =
        zv::GameObject::Create<zv::RectTransform>("Label", canvas->transform())->AddComponent<zv::Text>();
    core->TextForDebugDailyRewardButton();
    EXPECT_EQ(label->text(), " CurrentDayIndex == 0 and LastCollectionDate ");
    core->SaveData->CurrentDayIndex = 4;
    core->SaveData->LastCollectionDate = zv::DateTime(2024, 3, 6, 9, 5, 7, 0, zv::DateTimeKind::Local);
    core->TextForDebugDailyRewardButton();
    // Day before month, and the hour without a leading zero: 9:05:07. With no date, as above, the
    // text stops after the name and a blank.
    EXPECT_EQ(label->text(), " CurrentDayIndex == 4 and LastCollectionDate 06.03.2024 9:05:07");
}

}  // namespace
}  // namespace core_test
