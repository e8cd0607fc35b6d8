#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "game/cases/BrawlerSavedCaseInformation.h"
#include "game/cases/RequestCasePaymentService.h"
#include "tests/game/cases/CaseFixture.h"

namespace cases_test {
namespace {

// What lets the saved-case check run at the menu's start: a registered player who has seen the
// first case, answered the age question and accepted the new-case popup.
void ReadyForTheCheck() {
    zv::Prefs::SetInt("ShowFirstCase", 1);
    zv::Prefs::SetInt("Age", 1);
    zv::Prefs::SetInt("New_case_space", 1);
}

// The game stops between paying and revealing: the next start shows the prize until it is
// accepted, and accepting pays nothing again.
TEST(SavedCaseRequest, AQuitAfterTheFirstPressShowsThePrizeAtTheNextStartAndPaysNothingTwice) {
    CaseWorld world;
    ReadyForTheCheck();
    world.Open([](DataService& d) { Registered(d); });
    world.OwnAllBut("classic", {0});
    world.opener->SetDebugDropChance();
    world.OpenThrough("classic", 1);
    world.engine().SetPaused(true);  // the game is sent away and killed there
    world.Settle();

    world.Restart();
    world.Open();
    EXPECT_EQ(world.data->Gems(), 475);
    EXPECT_TRUE(world.data->BrawlersArray()[0]);
    EXPECT_EQ(world.data->TotalNumberOfOpenCases(), 1);
    ASSERT_TRUE(Shown("_savedCaseInformation"));
    EXPECT_TRUE(Shown("_brawlerType[1]"));  // legendary
    EXPECT_FALSE(Shown("_brawlerType[3]"));
    EXPECT_EQ(TextOf("_brawlerName[1]"), world.hub->listBrawler[0]);
    ASSERT_TRUE(world.Tap("AcceptReward"));
    EXPECT_FALSE(Shown("_savedCaseInformation"));
    EXPECT_EQ(world.data->Gems(), 475);
    EXPECT_EQ(world.data->TotalNumberOfOpenCases(), 1);
    EXPECT_EQ(TextOf("gemsMainMenu"), "475");
    world.Settle();
    EXPECT_EQ(world.SystemOnDisk().BrawlerRequestInfo, -1);

    world.Restart();
    world.Open();
    EXPECT_FALSE(Shown("_savedCaseInformation"));
}

// A record that cannot be shown is cleared and said so; an absent record or a gem opening's -1
// shows nothing; the first brawler of the catalogue (id 0) is a prize like any other.
TEST(SavedCaseRequest, OnlyARecordOfAShownRarityAndACatalogueIdIsShown) {
    struct Case {
        int id;
        int type;
        bool shown;
        bool cleared;
    };
    for (const Case c : {Case{999, 3, false, true}, Case{12, 7, false, true}, Case{12, 0, false, true},
                         Case{-4, 2, false, true}, Case{-1, 3, false, false}, Case{0, 3, true, false},
                         Case{154, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.type);
        CaseWorld world;
        ReadyForTheCheck();
        world.core->SaveData->BrawlerRequestInfo = c.id;
        world.core->SaveData->BrawlerTypeRequestInfo = c.type;
        zv::LogCapture log;
        world.Open([](DataService& d) { Registered(d); });
        EXPECT_EQ(Shown("_savedCaseInformation"), c.shown);
        EXPECT_EQ(world.core->SaveData->BrawlerRequestInfo, c.cleared ? -1 : c.id);
        EXPECT_EQ(log.Contains(zv::LogLevel::Warning, "cannot be shown; the record is cleared"), c.cleared);
    }
}

TEST(SavedCaseRequest, AnOlderSystemFileWithoutTheRecordShowsNothing) {
    CaseWorld world;
    world.WriteFile(core_test::kSystemFile, R"({"CurrentDayIndex": 3})");
    world.Restart();
    ReadyForTheCheck();
    world.Open([](DataService& d) { Registered(d); });
    EXPECT_EQ(world.core->SaveData->BrawlerRequestInfo, -1);
    EXPECT_FALSE(Shown("_savedCaseInformation"));
}

// The price is taken once per opening, at the first press, whoever raises the payment.
TEST_F(CaseTest, ThePaymentIsTakenOnceAndAcknowledgingPaysNothing) {
    Open([](DataService& d) { Registered(d); });
    core->OnRequestCasePaymentHandler.Raise(40, 17, BrawlerRarityType::Epic);
    EXPECT_EQ(data->Gems(), 460);
    EXPECT_EQ(core->SaveData->BrawlerRequestInfo, 17);
    EXPECT_EQ(core->SaveData->BrawlerTypeRequestInfo, 2);
    core->OnRequestCasePaymentHandler.Raise(40, -1, BrawlerRarityType::None);
    EXPECT_EQ(core->SaveData->BrawlerRequestInfo, -1);
    EXPECT_EQ(core->SaveData->BrawlerTypeRequestInfo, 2);  // written only with a brawler
    core->OnRequestBrawlerRewardHandler.Raise();
    EXPECT_EQ(data->Gems(), 420);
}

}  // namespace
}  // namespace cases_test
