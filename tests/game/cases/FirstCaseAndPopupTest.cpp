#include "engine/platform/Prefs.h"
#include "game/cases/CaseOddsPanel.h"
#include "game/cases/CasePopupNotification.h"
#include "game/cases/FirstCaseOpen.h"
#include "tests/game/cases/CaseFixture.h"

namespace cases_test {
namespace {

using Assets::Scripts::Case::CaseOddsPanel;
using Assets::Scripts::UIScripts::CasePopupNotification;

// The first start shows the first case once the nickname is in (the profile already owns the
// starting brawler); it shows that brawler, records that it was seen, and leads to the menu.
TEST_F(CaseTest, TheFirstCaseOfANewPlayerShowsTheStartingBrawlerAndLeadsToTheMenu) {
    Open();  // a new player: the nickname panel
    int initialisations = 0;
    core->OnServicesInitializationHandler.Add([&initialisations] { ++initialisations; });
    Find("inputName")->GetComponent<zv::InputField>()->SetText("Вимо");
    ASSERT_TRUE(Tap("SetName"));
    EXPECT_TRUE(Shown("firstBrawler"));
    EXPECT_FALSE(Shown("mainMenu"));
    EXPECT_TRUE(Shown("emergenceCase"));
    EXPECT_TRUE(Shown("pressToOpen"));
    EXPECT_FALSE(Shown("dropBrawler"));
    EXPECT_FALSE(zv::Prefs::HasKey(FirstCaseOpen::SHOW_FIRST_CASE));

    ASSERT_TRUE(Tap("firstBrawler/Open"));
    EXPECT_FALSE(Shown("pressToOpen"));
    EXPECT_EQ(zv::Prefs::GetInt(FirstCaseOpen::SHOW_FIRST_CASE), 1);
    EXPECT_EQ(initialisations, 1);
    EXPECT_FALSE(Tap("firstBrawler/Open"));  // the case is still opening
    engine().RunSeconds(2.0);
    EXPECT_TRUE(Shown("dropBrawler"));
    EXPECT_FALSE(Shown("emergenceCase"));
    EXPECT_EQ(TextOf("PrizeName"), hub->listBrawler[9]);

    ASSERT_TRUE(Tap("firstBrawler/Open"));
    EXPECT_FALSE(Shown("firstBrawler"));
    EXPECT_TRUE(Shown("mainMenu"));
    // It pays nothing of its own.
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 0);
}

// The popup waits for a registered player who has seen the first case and answered the age
// question, with no daily reward waiting; once accepted it never shows again. A registered
// player's start records the first case as seen before it announces the services, so the popup
// follows even when the record was missing.
TEST(NewCasePopup, ShowsOnlyWhenEveryConditionHoldsAndOnlyUntilAccepted) {
    struct Case {
        const char* name;
        int authorization;
        bool firstCaseSeen, ageAsked, rewardPending;
        bool shown;
    };
    for (const Case c :
         {Case{"all hold", 2, true, true, false, true}, Case{"new player", 0, true, true, false, false},
          Case{"first case recorded at this start", 2, false, true, false, true},
          Case{"no age", 2, true, false, false, false}, Case{"reward waiting", 2, true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        CaseWorld world;
        if (c.firstCaseSeen) zv::Prefs::SetInt("ShowFirstCase", 1);
        world.core->SaveData->RewardPending = c.rewardPending ? 1 : 0;
        world.Open([&c](DataService& d) {
            Registered(d);
            d.SetAuthorization(c.authorization);
            d.SetAge(c.ageAsked ? 1 : 0);
            zv::Prefs::SetInt("New_case_space", 0);  // the new case not announced yet
        });
        EXPECT_EQ(Shown("_popupUI"), c.shown);
        if (c.authorization == 2) {
            EXPECT_EQ(zv::Prefs::GetInt("ShowFirstCase"), 1);
        }
        if (!c.shown) continue;
        ASSERT_TRUE(world.Tap("AcceptNotification"));
        EXPECT_FALSE(Shown("_popupUI"));
        EXPECT_EQ(zv::Prefs::GetInt("New_case_space"), 1);
        // Raised again (the age answer, a collected reward): the saved-case check runs directly.
        world.core->SaveData->BrawlerRequestInfo = 20;
        world.core->SaveData->BrawlerTypeRequestInfo = 3;
        world.core->OnServicesInitializationHandler.Raise();
        EXPECT_FALSE(Shown("_popupUI"));
        EXPECT_TRUE(Shown("_savedCaseInformation"));
    }
}

// The popup shows after a daily reward is collected, which raises the same notification.
TEST_F(CaseTest, ThePopupWaitsForTheDailyRewardPanel) {
    zv::Prefs::SetInt("ShowFirstCase", 1);
    zv::Prefs::SetInt("Age", 1);
    zv::GameObject* calendar = zv::GameObject::Create("DailyReward");
    auto* popup = zv::GameObject::Create("Popup")->AddComponent<CasePopupNotification>();
    popup->_dailyRewardManager = calendar;
    popup->_popupUI = zv::GameObject::Create("PopupPanel");
    popup->_popupUI->SetActive(false);
    Open([](DataService& d) { Registered(d); });
    EXPECT_FALSE(popup->_popupUI->activeSelf());
    calendar->SetActive(false);
    core->OnServicesInitializationHandler.Raise();
    EXPECT_TRUE(popup->_popupUI->activeSelf());
}

TEST_F(CaseTest, TheOddsPanelShowsTheChancesOfTheCaseForThisCollection) {
    Open([](DataService& d) { Registered(d); });
    ASSERT_TRUE(Tap("OpenCaseOdds(retro)"));  // none of its brawlers owned yet
    EXPECT_TRUE(Shown("_oddsPanel"));
    EXPECT_EQ(TextOf("_oddsTitle"), "Ретро");
    EXPECT_FALSE(Shown("_rarityRows[0]"));  // a classic case has no monochromatic brawler
    EXPECT_EQ(TextOf("_rarityOdds[1]"), "1,3 %");
    EXPECT_EQ(TextOf("_rarityOdds[2]"), "4,2 %");
    EXPECT_EQ(TextOf("_rarityOdds[3]"), "15,5 %");
    EXPECT_EQ(TextOf("_gemsOdds"), "79 %");
    ASSERT_TRUE(Tap("CloseCaseOdds"));
    EXPECT_FALSE(Shown("_oddsPanel"));

    OwnAllBut("mono", {0});
    ASSERT_TRUE(Tap("OpenCaseOdds(mono)"));
    EXPECT_TRUE(Shown("_rarityRows[0]"));
    EXPECT_EQ(TextOf("_rarityOdds[0]"), "21 %");  // the one left is the monochromatic
    EXPECT_EQ(TextOf("_rarityOdds[1]"), "0 %");
}

TEST(CaseOddsPanel, PercentTexts) {
    const std::pair<double, const char*> rows[] = {{0.0, "0 %"},    {0.04, "< 0,1 %"}, {0.21, "0,2 %"},
                                                   {1.26, "1,3 %"}, {79.0, "79 %"},    {100.0, "100 %"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(CaseOddsPanel::Percent(value), text) << value;
}

}  // namespace
}  // namespace cases_test
