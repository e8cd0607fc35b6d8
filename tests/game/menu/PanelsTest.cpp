// The panels, pressed as a finger would along the panel routes: every panel opens from its parent,
// its back button and Esc go back, first visits are counted once.
#include "game/analytics/AnalyticsEvents.h"
#include "game/menu/PanelRoutes.h"
#include "tests/game/menu/MenuFixture.h"

namespace menu_test {
namespace {

namespace Events = Assets::Scripts::Services::AnalyticsEvents;

class PanelsTest : public MenuTest {
protected:
    bool Shown(PanelRoute::Panel panel) const { return (hub->*panel) && (hub->*panel)->activeInHierarchy(); }
    static bool Shown(const std::string& path) { return game::test::Shown(path); }
    // From the main menu to the panel's parent, by the open buttons.
    void ReachParentOf(const PanelRoute& route) {
        if (route.parent == &AllScript::mainMenu) return;
        const PanelRoute& parent = *RouteOf(route.parent);
        ReachParentOf(parent);
        ASSERT_TRUE(Tap(parent.open.name));
    }
    void GoHome() {
        for (int i = 0; i < 3 && !Shown(&AllScript::mainMenu); ++i) Key(zv::KeyCode::Escape);
        ASSERT_TRUE(Shown(&AllScript::mainMenu));
    }
};

TEST_F(PanelsTest, EveryPanelOpensFromItsParentAndItsBackButtonAndEscGoBack) {
    Open(Registered);
    for (const PanelRoute& route : PanelRoutes()) {
        if (route.open.member == nullptr) continue;  // opened with a brawler: the next test
        SCOPED_TRACE(route.panel.name);
        ASSERT_FALSE(Shown(route.panel.member));
        for (const bool byEscape : {false, true}) {
            ReachParentOf(route);
            // The custom case's tile ends the row of cases.
            if (route.panel.member == &AllScript::customCaseMenu) {
                ASSERT_TRUE(Drag("CaseTiles", -4000.0f, 0.0f));
            }
            ASSERT_TRUE(Tap(route.open.name));
            EXPECT_TRUE(Shown(route.panel.member));
            EXPECT_FALSE(Shown(route.parent));
            if (byEscape) {
                Key(zv::KeyCode::Escape);
            } else {
                ASSERT_TRUE(Tap(route.close.name));
            }
            EXPECT_FALSE(Shown(route.panel.member));
            EXPECT_TRUE(Shown(route.parent));
            GoHome();
        }
    }
    Key(zv::KeyCode::Escape);  // nothing open: the main menu stays
    EXPECT_TRUE(Shown("mainMenu"));
}

TEST_F(PanelsTest, TheDescriptionGoesBackToTheGridAndTheSkinChooserToTheDescription) {
    zv::Prefs::SetInt("BuyAmogus", 1);  // the skin chooser opens only for a bought skin
    Open(Registered);
    ASSERT_TRUE(Tap("OpenBrawlers"));
    ASSERT_TRUE(Tap("OpenBrawlerDescription(9)"));
    Key(zv::KeyCode::Escape);
    EXPECT_TRUE(Shown("brawlersMenu"));
    EXPECT_FALSE(Shown("brawlersDescription"));
    for (const bool byEscape : {false, true}) {
        ASSERT_TRUE(Tap("OpenBrawlerDescription(9)"));
        ASSERT_TRUE(Tap("buttonSkin"));
        EXPECT_TRUE(Shown("_chooseSkinMenu"));
        EXPECT_FALSE(Shown("brawlersDescription"));
        if (byEscape) {
            Key(zv::KeyCode::Escape);
        } else {
            ASSERT_TRUE(Tap("CloseChooseSkin"));
        }
        EXPECT_FALSE(Shown("_chooseSkinMenu"));
        EXPECT_TRUE(Shown("brawlersDescription"));
        ASSERT_TRUE(Tap("ClosedBrawlerDescription"));
    }
}

// No finger reaches every panel at once: the operation is called on a menu with all of them shown.
TEST_F(PanelsTest, BackToMainMenuClosesThePanelsItCoversAndLeavesTheOthers) {
    Open(Registered);
    for (const PanelRoute& route : PanelRoutes()) (hub->*route.panel.member)->SetActive(true);
    hub->mainMenu->SetActive(false);
    hub->BackToMainMenu();
    for (const PanelRoute& route : PanelRoutes())
        EXPECT_EQ(Shown(route.panel.member), !route.homeHides) << route.panel.name;
    EXPECT_TRUE(Shown("mainMenu"));
    for (const char* covered : {"selectorColor", "selectorIcon", "shop", "brawlersMenu",
                                "brawlersDescription", "brawlPass", "backGround", "skins"})
        EXPECT_FALSE(Shown(covered)) << covered;
}

TEST_F(PanelsTest, FirstVisitsAreCountedOncePerProfileAndTheShopKnowsItsRegulars) {
    Open(Registered);
    for (int visit = 0; visit < 3; ++visit) {
        for (const char* button : {"OpenShop", "ClosedShop", "OpenProfileMenu"}) ASSERT_TRUE(Tap(button));
        EXPECT_TRUE(Shown("bread"));
        for (const char* button :
             {"ClosedProfileMenu", "OpenBrawlers", "ClosedBrawlers", "OpenEvents", "ClosedEvents"})
            ASSERT_TRUE(Tap(button));
    }
    EXPECT_EQ(Sent(Events::kShopFirst), 1);
    EXPECT_EQ(Sent(Events::kShopRegular), 2);
    EXPECT_EQ(data->HasEnteredShop(), 1);
    EXPECT_EQ(Sent(Events::kPlayerMenuFirst), 1);
    EXPECT_EQ(zv::Prefs::GetInt("HasEverEnteredProfile"), 1);
    EXPECT_EQ(Sent(Events::kFightersFirst), 1);
    EXPECT_EQ(zv::Prefs::GetInt("HasEverEnteredFighters"), 1);
    EXPECT_EQ(Sent(Events::kButtonPlay), 3);
}

TEST_F(PanelsTest, AFirstVisitKeyHoldingAnythingButOneCountsAsNotVisited) {
    zv::Prefs::SetInt("HasEverEnteredFighters", 2);
    Open([](DataService& d) {
        Registered(d);
        d.SetEnteredShop(1);  // an earlier run already saw the shop
    });
    for (const char* button : {"OpenBrawlers", "ClosedBrawlers", "OpenShop"}) ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Sent(Events::kFightersFirst), 1);
    EXPECT_EQ(zv::Prefs::GetInt("HasEverEnteredFighters"), 1);
    EXPECT_EQ(Sent(Events::kShopFirst), 0);
    EXPECT_EQ(Sent(Events::kShopRegular), 1);
}

}  // namespace
}  // namespace menu_test
