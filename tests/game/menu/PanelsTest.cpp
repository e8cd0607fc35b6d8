// The panels: every open operation hides its parent and shows its panel, the close operation and
// Esc go back, first visits are counted once.
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsEvents.h"
#include "tests/game/menu/MenuFixture.h"

namespace menu_test {
namespace {

namespace Events = Assets::Scripts::Services::AnalyticsEvents;

struct Route {
    const char* panel;
    const char* parent;
    void (AllScript::*open)();
    void (AllScript::*close)();
};

// Each panel with the panel it is opened from.
const Route kRoutes[] = {
    {"shop", "mainMenu", &AllScript::OpenShop, &AllScript::ClosedShop},
    {"eventBS", "mainMenu", &AllScript::OpenEvents, &AllScript::ClosedEvents},
    {"profile", "mainMenu", &AllScript::OpenProfileMenu, &AllScript::ClosedProfileMenu},
    {"brawlPass", "mainMenu", &AllScript::OpenZorbPass, &AllScript::ClosedZorbPass},
    {"brawlersMenu", "mainMenu", &AllScript::OpenBrawlers, &AllScript::ClosedBrawlers},
    {"friends", "mainMenu", &AllScript::OpenFriendMenu, &AllScript::ClosedFriendMenu},
    {"errorMenu", "mainMenu", &AllScript::OpenErrorMenu, &AllScript::CloseErrorMenu},
    {"_inappChat", "mainMenu", &AllScript::OpenInappChatMenu, &AllScript::CloseInappChatMenu},
    {"informationMenu", "mainMenu", &AllScript::OpenInformation, &AllScript::CloseInformation},
    {"selectorColor", "profile", &AllScript::OpenSelectorColor, &AllScript::ClosedSelectorColor},
    {"selectorIcon", "profile", &AllScript::OpenSelectorIcon, &AllScript::ClosedSelectorIcon},
    {"backGround", "profile", &AllScript::OpenBackGround, &AllScript::ClosedBackGround},
};

class PanelsTest : public MenuTest {
protected:
    void PressEscape() {
        zv::Input::Get().FeedKeyDown(zv::KeyCode::Escape);
        zv::Input::Get().FeedKeyUp(zv::KeyCode::Escape);
        engine().RunFrames(1);
    }
    void Reach(const Route& r) {
        if (std::string(r.parent) == "profile") hub->OpenProfileMenu();
        std::invoke(r.open, hub);
    }
};

TEST_F(PanelsTest, EveryPanelOpensFromItsParentAndItsCloseAndEscGoBack) {
    Open(Registered);
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.panel);
        ASSERT_FALSE(Shown(r.panel));
        for (const bool byEscape : {false, true}) {
            Reach(r);
            EXPECT_TRUE(Shown(r.panel));
            EXPECT_FALSE(Shown(r.parent));
            if (byEscape) {
                PressEscape();
            } else {
                std::invoke(r.close, hub);
            }
            EXPECT_FALSE(Shown(r.panel));
            EXPECT_TRUE(Shown(r.parent));
            hub->ClosedProfileMenu();
            ASSERT_TRUE(Shown("mainMenu"));
        }
    }
    PressEscape();  // nothing open: the main menu stays
    EXPECT_TRUE(Shown("mainMenu"));
}

TEST_F(PanelsTest, TheDescriptionAndTheSkinsGoBackLikeTheirBackButtons) {
    Open(Registered);
    hub->OpenBrawlers();
    hub->OpenBrawlerDescription(9);
    PressEscape();
    EXPECT_TRUE(Shown("brawlersMenu"));
    EXPECT_FALSE(Shown("brawlersDescription"));
    // The skins open over the description; their back button is the way home.
    hub->OpenBrawlerDescription(9);
    hub->brawlersDescription->SetActive(false);
    hub->skins->SetActive(true);
    PressEscape();
    EXPECT_FALSE(Shown("skins"));
    EXPECT_TRUE(Shown("mainMenu"));
}

TEST_F(PanelsTest, BackToMainMenuClosesEveryPanelItCovers) {
    Open(Registered);
    for (const char* name : {"selectorColor", "selectorIcon", "shop", "brawlersMenu", "brawlersDescription",
                             "brawlPass", "backGround", "skins"})
        Find(name)->SetActive(true);
    hub->mainMenu->SetActive(false);
    hub->BackToMainMenu();
    for (const char* name : {"selectorColor", "selectorIcon", "shop", "brawlersMenu", "brawlersDescription",
                             "brawlPass", "backGround", "skins"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("mainMenu"));
}

TEST_F(PanelsTest, FirstVisitsAreCountedOncePerProfileAndTheShopKnowsItsRegulars) {
    Open(Registered);
    for (int visit = 0; visit < 3; ++visit) {
        hub->OpenShop();
        hub->ClosedShop();
        hub->OpenProfileMenu();
        EXPECT_TRUE(Shown("bread"));
        hub->ClosedProfileMenu();
        hub->OpenBrawlers();
        hub->ClosedBrawlers();
        hub->OpenEvents();
        hub->ClosedEvents();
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
    hub->OpenBrawlers();
    hub->OpenShop();
    EXPECT_EQ(Sent(Events::kFightersFirst), 1);
    EXPECT_EQ(zv::Prefs::GetInt("HasEverEnteredFighters"), 1);
    EXPECT_EQ(Sent(Events::kShopFirst), 0);
    EXPECT_EQ(Sent(Events::kShopRegular), 1);
}

}  // namespace
}  // namespace menu_test
