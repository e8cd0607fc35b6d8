#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/game/core/CoreFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace core_test {
namespace {

class DataServiceSaveTest : public CoreFixture {
protected:
    // The profile file as JSON (its byte-order mark dropped).
    nlohmann::json SavedProfile() {
        const std::string text = ReadFile(kProfileFile);
        EXPECT_TRUE(text.starts_with(kBom));
        return nlohmann::json::parse(text.substr(3));
    }
};

TEST_F(DataServiceSaveTest, EveryOperationLandsInItsOwnMemberOfTheFile) {
    DataService* s = LoadedDataService(4);
    s->AddGems(10);
    s->RemoveGems(13);  // no clamp: below zero
    s->AddCoins(20);
    s->RemoveCoins(5);
    s->AddNoAdsTickets(3);
    s->RemoveNoAdsTickets(1);
    s->AddTotalNumberOfGems(30);
    s->AddTotalNumberOfCoins(40);
    s->AddTotalNumberOfOpenCases(50);
    s->AddNumberOfAdsViewed(60);
    s->AddViewedAds(1, 2);
    s->AddViewedAds(2, 5);
    s->RefreshViewedAds(2);
    s->SetBrawlersArray(3, true);
    s->SetCurrentBrawler(-3);
    s->ChangeTotalNumberOfFighters(70);
    s->SetAge(2);
    s->ChangeZorbPassLevel(19);
    s->SetEnteredShop(1);
    s->SelectAvatar(80);
    s->SetNickname("Игрок \"1\"");
    s->SetAuthorization(2);
    PauseAndSettle();

    const nlohmann::json expected = nlohmann::json::parse(R"({
        "TotalNumberOfOpenCases": 50, "Gems": -3, "TotalNumberOfGems": 30, "Coins": 15, "TotalNumberOfCoins": 40,
        "NumberOfAdsViewed": 60, "NoAdsTickets": 2, "BrawlersArray": [false, false, false, true],
        "TotalNumberOfFighters": 70, "CurrentBrawler": -3, "Nickname": "Игрок \"1\"", "SelectedAvatar": 80,
        "HasEnteredShop": 1, "ZorbPassLevel": 19, "Authorization": 2, "Age": 2, "ViewedAds": [0, 2, 0]})");
    EXPECT_EQ(SavedProfile(), expected);
}

TEST_F(DataServiceSaveTest, ChangesThatChangeNothingLeaveTheProfileClean) {
    DataService* s = LoadedDataService(4);
    s->SetCurrentBrawler(9);
    s->ChangeTotalNumberOfFighters(1);
    s->SetAge(1);
    s->ChangeZorbPassLevel(20);
    PauseAndSettle();
    RemoveFile(kProfileFile);

    zv::LogCapture log;
    s->SetCurrentBrawler(9);
    s->ChangeTotalNumberOfFighters(1);
    s->SetAge(1);
    s->ChangeZorbPassLevel(5);  // a finished pass never changes again
    s->SetBrawlersArray(4, true);
    s->SetBrawlersArray(-1, true);
    s->AddViewedAds(3, 1);
    s->RefreshViewedAds(-1);
    EXPECT_EQ(s->ZorbPassLevel(), 20);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[DataService::SetBrawlersArray] Index 4 is outside 0..3"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[DataService::AddViewedAds] Index 3 is outside 0..2"));
    PauseAndSettle();
    EXPECT_FALSE(FileExists(kProfileFile));
}

TEST_F(DataServiceSaveTest, PassLevelBelowTwentyMayGoDown) {
    DataService* s = LoadedDataService();
    s->ChangeZorbPassLevel(19);
    s->ChangeZorbPassLevel(5);
    EXPECT_EQ(s->ZorbPassLevel(), 5);
}

// The first pause starts a write; a change and a second pause come before it ends. The second
// save does not run beside the first but right after it, and the engine's shutdown waits for both.
TEST_F(DataServiceSaveTest, PauseDuringAWriteIsWrittenRightAfterItAndShutdownWaitsForIt) {
    DataService* s = LoadedDataService();
    s->AddGems(1);
    engine().SetPaused(true);
    EXPECT_GT(engine().Tasks().Outstanding(), 0u);  // the write is a counted task
    s->AddGems(1);
    engine().SetPaused(true);
    engine().Shutdown();
    EXPECT_EQ(engine().Tasks().Outstanding(), 0u);
    EXPECT_EQ(SavedProfile()["Gems"], 2);
}

TEST_F(DataServiceSaveTest, QuitWritesTheLastStateBeforeTheEngineEnds) {
    DataService* s = LoadedDataService();
    s->AddCoins(5);
    engine().SetPaused(true);  // a save still writing when the quit comes
    s->AddCoins(6);
    engine().RequestQuit();
    engine().RunFrames(1);
    ASSERT_TRUE(engine().HasQuit());
    engine().Shutdown();
    EXPECT_EQ(SavedProfile()["Coins"], 11);
}

TEST_F(DataServiceSaveTest, FailedWriteIsLoggedAndRetriedAtTheNextPause) {
    std::filesystem::create_directories(PathOf(kProfileFile) /
                                        "blocker");  // the file cannot replace a folder
    DataService* s = LoadedDataService();
    s->AddGems(4);
    zv::LogCapture log;
    PauseAndSettle();
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Error saving save file: "));

    RemoveFile(kProfileFile);
    PauseAndSettle();
    EXPECT_EQ(SavedProfile()["Gems"], 4);
}

TEST_F(DataServiceSaveTest, DirtyProfileIsSavedEveryFewSecondsOfRealTime) {
    DataService* s = LoadedDataService();  // a fresh profile is dirty
    engine().RunSeconds(DataService::kAutosaveIntervalSeconds - 1.0);
    EXPECT_FALSE(FileExists(kProfileFile));
    engine().RunSeconds(1.5);
    Settle();
    EXPECT_EQ(SavedProfile()["Gems"], 0);

    zv::Time::SetTimeScale(0.0f);  // real time goes on while the game is frozen
    s->AddGems(3);
    engine().RunSeconds(DataService::kAutosaveIntervalSeconds + 0.5);
    Settle();
    EXPECT_EQ(SavedProfile()["Gems"], 3);

    RemoveFile(kProfileFile);  // clean: nothing more is written
    engine().RunSeconds(3 * DataService::kAutosaveIntervalSeconds);
    Settle();
    EXPECT_FALSE(FileExists(kProfileFile));
}

// A nickname cut in the middle of a letter must not make every later save fail.
TEST_F(DataServiceSaveTest, NicknameThatIsNotUtf8IsSavedWithAReplacementCharacter) {
    DataService* s = LoadedDataService();
    s->SetNickname("Зорб\xD0");
    s->AddGems(2);
    zv::LogCapture log;
    PauseAndSettle();
    EXPECT_FALSE(log.Contains(zv::LogLevel::Error, "Error saving save file"));
    EXPECT_EQ(SavedProfile()["Nickname"], "Зорб\uFFFD");
    EXPECT_EQ(SavedProfile()["Gems"], 2);
}

TEST_F(DataServiceSaveTest, SavedProfileLoadsBackInTheNextRun) {
    DataService* s = LoadedDataService(3);
    s->SetBrawlersArray(2, true);
    s->SetNickname("Зорб Вимо");
    s->AddViewedAds(0, 7);
    engine().RequestQuit();
    engine().RunFrames(1);

    StartEngine();
    DataService* next = LoadedDataService(3);
    EXPECT_EQ(next->BrawlersArray(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(next->Nickname(), "Зорб Вимо");
    EXPECT_EQ(next->ViewedAds[0], 7);
}

}  // namespace
}  // namespace core_test
