// The statistics of the profile panel: the lifetime totals, the owned brawlers recounted, and the
// ad level; and Esc over the popups.
#include "engine/ui/Slider.h"
#include "tests/game/menu/EconomyFixture.h"

namespace menu_test {
namespace {

class StatisticsTest : public EconomyTest {};

TEST_F(StatisticsTest, TheProfileShowsTheTotalsAndTheAdLevel) {
    AllScript& menu = OpenWith([](DataService& d) {
        d.AddTotalNumberOfOpenCases(112);
        d.AddTotalNumberOfCoins(4870);
        d.AddTotalNumberOfGems(930);
        d.AddNumberOfAdsViewed(47);
        d.SetBrawlersArray(12, true);
        d.SetBrawlersArray(30, true);
    });
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    EXPECT_EQ(TextOf(menu.statistics1), "112");
    EXPECT_EQ(TextOf(menu.statistics2), "4870");
    EXPECT_EQ(TextOf(menu.statistics3), "930");
    EXPECT_EQ(TextOf(menu.statistics4), "47");
    EXPECT_EQ(TextOf(menu.statistics5), "3");
    EXPECT_EQ(TextOf(menu.textLvl1), "2");
    EXPECT_EQ(TextOf(menu.textLvl2), "2");
    EXPECT_EQ(TextOf(menu.textSlider), "7/20");
    EXPECT_EQ(menu.lvlSlider->value(), 7.0f);
    EXPECT_EQ(data->TotalNumberOfFighters(), 3);

    // A brawler lost (a custom one deleted, say) is counted out at the next refresh, which the
    // shop's opening runs.
    data->SetBrawlersArray(30, false);
    data->AddNumberOfAdsViewed(13);
    ASSERT_TRUE(Tap("ClosedProfileMenu"));
    ASSERT_TRUE(Tap("OpenShop"));
    EXPECT_EQ(data->TotalNumberOfFighters(), 2);
    EXPECT_EQ(TextOf(menu.statistics5), "2");
    EXPECT_EQ(TextOf(menu.textBrawlersCount), "2");
    EXPECT_EQ(TextOf(menu.textLvl2), "3");
    EXPECT_EQ(TextOf(menu.textSlider), "0/20");
}

TEST_F(StatisticsTest, EscClosesTheTopmostPopupBeforeAnyPanel) {
    OpenWith({});
    ASSERT_TRUE(Tap("OpenShop"));
    ASSERT_TRUE(Tap("OpenCodeMenu"));
    ASSERT_TRUE(Tap("CheakedCode") == false);  // the empty field keeps it off
    hub->inputCode->SetText("нет такого");
    ASSERT_TRUE(Tap("CheakedCode"));
    ASSERT_TRUE(Shown("codeNoticeError"));
    Key(zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("codeNoticeError"));
    EXPECT_TRUE(Shown("codeMenu"));
    Key(zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("codeMenu"));
    EXPECT_TRUE(Shown("shop"));
    Key(zv::KeyCode::Escape);
    EXPECT_TRUE(Shown("mainMenu"));
}

}  // namespace
}  // namespace menu_test
