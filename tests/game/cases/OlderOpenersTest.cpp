// The older case screens: their prices, the prize paid with the price at the first press and saved
// at once (so leaving early loses nothing), the cases that can no longer give a brawler, the
// display variant of the oldest screen, and the custom case opened by taps.
#include "engine/core/LogCapture.h"
#include "game/cases/OpenCase.h"
#include "game/cases/OpenCase2.h"
#include "tests/game/cases/CustomCaseFixture.h"

#include <string>

namespace cases_test {
namespace {

// Plays the older case screens press by press and follows the gems, coins, slots and saved files.
// OpenCase and OpenCase2 are built bare, given only the fields a test needs, and driven by direct
// calls: BuyCase or oooopen checks the gems and shows the screen, the first Open settles price and
// prize together, later presses reveal and close, and zorbPassOn leaves early. The custom case is
// tapped through the menu's own screens instead. Tests with a table of cases run Restart and
// OpenMenu again for each row before building a new screen.
class OlderOpenersTest : public CustomCaseTest {
protected:
    // A screen of its own on the menu, without animation: each press takes effect at once.
    template <typename Screen>
    Screen& MakeScreen() {
        zv::GameObject* screen = zv::GameObject::Create("OlderScreen");
        // Inactive before the component is added, because OpenCase grants its special brawler when
        // its object becomes active; the test must be able to set the flags first.
        screen->SetActive(false);
        auto* s = screen->AddComponent<Screen>();
        s->obj = screen;
        return *s;
    }
    // An OpenCase2 giving slots 10 + view over the range 10 to `right`.
    OpenCase2& Case2(std::int32_t right = 19) {
        OpenCase2& c = MakeScreen<OpenCase2>();
        c._allScript = hub;
        // The upper bounds are never drawn, so these ranges always give 5 coins or 3 gems, and the
        // tests can check exact sums.
        c.minCoin = 5, c.maxCoin = 6, c.minGem = 3, c.maxGem = 4;
        for (int v = 0; v < OpenCase2::kViews; ++v) c.massOpenBrawler[static_cast<size_t>(v)] = 10 + v;
        c.LeftID(10);
        c.rightID = right;
        return c;
    }
    // Both ends are included, and a range that ends before it starts, such as 10 to 9, owns
    // nothing. Needs an open menu, since it writes to the live data.
    void Own(std::int32_t from, std::int32_t to) {
        for (std::int32_t slot = from; slot <= to; ++slot) data->SetBrawlersArray(slot, true);
    }
    bool Owned(std::int32_t slot) const { return data->BrawlersArray()[static_cast<size_t>(slot)]; }
    int OwnedCount(std::int32_t from, std::int32_t to) const {
        int n = 0;
        for (std::int32_t slot = from; slot <= to; ++slot) n += Owned(slot) ? 1 : 0;
        return n;
    }
};

TEST_F(OlderOpenersTest, OpenCase2PaysItsPriceOnlyWhenThePlayerCanPay) {
    // A chest price above 0 overrides both flags, so the last row costs 40. Otherwise tyberCase
    // means 30 whatever typeCase says, typeCase alone means 50, and neither means 25.
    const struct {
        std::int32_t chestPrice;
        bool typeCase, tyberCase;
        std::int32_t price;
    } kCases[] = {{0, false, false, 25},
                  {0, true, false, 50},
                  {0, true, true, 30},
                  {0, false, true, 30},
                  {40, true, true, 40}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.price);
        Restart();
        // Leaves the player one gem short: for a price of 25, 500 - (500 - 24) = 24. The single
        // gem added later then tests the exact limit.
        OpenMenu([&c](DataService& d) { d.RemoveGems(d.Gems() - (c.price - 1)); });
        OpenCase2& screen = Case2();
        screen._chestPrice = c.chestPrice;
        screen.typeCase = c.typeCase;
        screen.tyberCase = c.tyberCase;
        screen.BuyCase(19);
        EXPECT_FALSE(screen.obj->activeSelf());
        EXPECT_TRUE(Shown("shopNotice"));
        EXPECT_EQ(data->Gems(), c.price - 1);
        hub->shopNotice->SetActive(false);

        data->AddGems(1);
        screen.BuyCase(19);
        ASSERT_TRUE(screen.obj->activeSelf());
        EXPECT_EQ(data->Gems(), c.price);  // nothing is paid before the first press
        screen.Open();
        // The player held exactly the price, so only a gem prize may be left: 25 - 25 + 3 = 3,
        // less the drawn 3, is 0. With a brawler drawn, the rest must be 0 by itself.
        EXPECT_EQ(data->Gems() - (screen._isBrawlerDrop ? 0 : screen.gem), 0);
    }
}

TEST_F(OlderOpenersTest, OpenCase2GivesItsPrizeAtTheFirstPressAndLeavingEarlyKeepsIt) {
    OpenMenu();
    OpenCase2& screen = Case2();
    screen.chanceDropZorbr = 99;  // a brawler every time one is free
    screen.BuyCase(19);
    screen.Open();
    ASSERT_TRUE(screen._isBrawlerDrop);
    // The drawn id is the number of a view, not a slot: view 4 stands for slot 14.
    const std::int32_t slot = screen.massOpenBrawler[static_cast<size_t>(screen._idDropBrawler)];
    EXPECT_TRUE(Owned(slot));
    EXPECT_EQ(data->Gems(), 475);
    EXPECT_EQ(data->Coins(), 5);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
    // The player leaves before the reveal: the files already hold the prize and its price.
    screen.zorbPassOn();
    Settle();
    const auto saved = ProfileOnDisk();
    EXPECT_TRUE(saved.BrawlersArray[static_cast<size_t>(slot)]);
    EXPECT_EQ(saved.Gems, 475);
    EXPECT_EQ(saved.Coins, 5);
    EXPECT_EQ(SystemOnDisk().BrawlerRequestInfo, slot);
}

TEST_F(OlderOpenersTest, OpenCase2ThatCanGiveNoBrawlerPaysGemsAndItsDrawEnds) {
    // In the first row no slot of the range is owned, so only the missing registration stops the
    // brawler. In the second the views still name the free slots 15 to 19, but these lie beyond
    // the range and must not be given.
    const struct {
        const char* what;
        std::int32_t authorization;
        std::int32_t right;    // the range 10 to right
        std::int32_t ownedTo;  // slots 10 to ownedTo owned
    } kCases[] = {
        {"an unregistered profile", 0, 19, 9},
        {"every slot of the range owned", 2, 14, 14},
        // The views name slots 10 to 19, all owned; the range reaches on to 30, with free slots.
        {"every view's slot owned, the range not", 2, 30, 19},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        OpenMenu([&c](DataService& d) { d.SetAuthorization(c.authorization); });
        Own(10, c.ownedTo);
        // Counted up to 30, the widest range in the table, so a brawler given from a slot that no
        // view names would be noticed too.
        const int ownedBefore = OwnedCount(10, 30);
        const std::int32_t gems = data->Gems();
        OpenCase2& screen = Case2(c.right);
        screen.chanceDropZorbr = 99;
        EXPECT_TRUE(screen.IsFull());
        screen.BuyCase(c.right);
        screen.Open();
        EXPECT_FALSE(screen._isBrawlerDrop);
        EXPECT_EQ(OwnedCount(10, 30), ownedBefore);
        EXPECT_EQ(data->Gems(), gems - 25 + 3);
        screen.Open();
        screen.Open();
        EXPECT_FALSE(screen.obj->activeSelf());
    }
}

TEST_F(OlderOpenersTest, OpenCaseAlwaysGivesAViewsBrawlerWithThePriceAtTheFirstPress) {
    const struct {
        bool marrowPetux;
        std::int32_t price;
    } kCases[] = {{false, 25}, {true, 50}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.price);
        Restart();
        OpenMenu([&c](DataService& d) { d.RemoveGems(d.Gems() - (c.price - 1)); });
        OpenCase& screen = MakeScreen<OpenCase>();
        screen.methodsMainCamera = hub;
        screen.marrowPetux = c.marrowPetux;
        for (int v = 0; v < OpenCase::kViews; ++v) screen.massOpenBrawler[static_cast<size_t>(v)] = 20 + v;
        Own(20, 29);  // owned brawlers can come again
        screen.oooopen();
        EXPECT_FALSE(screen.obj->activeSelf());
        EXPECT_TRUE(Shown("shopNotice"));
        hub->shopNotice->SetActive(false);

        data->AddGems(1);
        // Only the difference is checked, so the count may start at any value.
        const std::int32_t opened = data->TotalNumberOfOpenCases();
        screen.oooopen();
        ASSERT_TRUE(screen.obj->activeSelf());
        EXPECT_FLOAT_EQ(hub->musicFx->volume(), 0.02f);
        screen.Open();
        EXPECT_EQ(data->Gems(), 0);
        EXPECT_EQ(data->TotalNumberOfOpenCases(), opened + 1);
        Settle();
        EXPECT_EQ(ProfileOnDisk().Gems, 0);
        screen.Open();  // the reveal shows the view paid for
        // A screen built by MakeScreen has no picture objects of its own, so an unset dropBrawler
        // is accepted here.
        EXPECT_TRUE(screen.dropBrawler == nullptr || screen.dropBrawler->activeSelf());
        screen.zorbPassOn();
        EXPECT_FALSE(screen.obj->activeSelf());
        EXPECT_FLOAT_EQ(hub->musicFx->volume(), AllScript::kMenuMusicVolume);
    }
}

TEST_F(OlderOpenersTest, OpenCaseFlagsGrantTheirSpecialBrawlerOnlyTheFirstTimeItIsShown) {
    // The flags work in reverse: the one that is false names the brawler, and with all four true
    // there is none, which SpecialBrawler reports as -1.
    const struct {
        bool orvel, kotolt, general, u;
        std::int32_t granted;
    } kCases[] = {{false, true, true, true, 51},
                  {true, false, true, true, 50},
                  {true, true, false, true, 104},
                  {true, true, true, false, 103},
                  {true, true, true, true, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.granted);
        Restart();
        OpenMenu();
        OpenCase& screen = MakeScreen<OpenCase>();
        screen.methodsMainCamera = hub;
        screen.orvel = c.orvel, screen.kotolt = c.kotolt, screen.general = c.general, screen.u = c.u;
        EXPECT_EQ(screen.SpecialBrawler(), c.granted);
        const int before = data->TotalNumberOfFighters();
        screen.obj->SetActive(true);
        EXPECT_EQ(data->TotalNumberOfFighters(), before + (c.granted < 0 ? 0 : 1));
        // Has to come before the slot is looked up, since -1 is no valid index.
        if (c.granted < 0) continue;
        EXPECT_TRUE(Owned(c.granted));
        Settle();
        EXPECT_TRUE(ProfileOnDisk().BrawlersArray[static_cast<size_t>(c.granted)]);
        // Shown again later, it grants nothing more.
        data->SetBrawlersArray(c.granted, false);
        // The slot was emptied just before, so a second grant on this new activation would show it
        // as owned.
        screen.obj->SetActive(false);
        screen.obj->SetActive(true);
        EXPECT_FALSE(Owned(c.granted));
    }
}

TEST_F(OlderOpenersTest, TheDisplayVariantOnlyClosesAndPaysNothing) {
    OpenMenu();
    OpenCase& screen = MakeScreen<OpenCase>();
    screen.methodsMainCamera = hub;
    screen.orvel = false;
    // Shown directly instead of through oooopen, so no price is checked. On a paying screen three
    // presses would have been enough to pay, reveal and close.
    screen.obj->SetActive(true);
    for (int press = 0; press < 3; ++press) screen.Open();
    EXPECT_EQ(data->Gems(), 500);
    EXPECT_EQ(data->Coins(), 0);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 0);
    EXPECT_FLOAT_EQ(hub->musicFx->volume(), AllScript::kMenuMusicVolume);
}

TEST_F(OlderOpenersTest, TheCustomCaseGivesACustomBrawlerAtTheFirstPressThatTheChooserCanMakeCurrent) {
    StoreCompleteCase();
    Restart();
    OpenMenu([](DataService& d) { d.RemoveGems(400); });
    OpenCustomCase();
    ASSERT_EQ(box->complete, 10);
    ASSERT_TRUE(Tap("oooopen"));
    ASSERT_TRUE(Shown("OpenCustomDefaultCase"));
    EXPECT_EQ(data->Gems(), 100);  // the screen is open, nothing paid yet
    // Unlike the bare screens above, this one has its opening animation, so time must pass before
    // the press.
    engine().RunSeconds(2.0);
    ASSERT_TRUE(Tap("OpenCustomDefaultCase/Open"));
    // The price is 99: 100 - 99 = 1. That is also too little for the second try below.
    EXPECT_EQ(data->Gems(), 1);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
    std::int32_t won = -1;
    for (int slot = 0; slot < 10; ++slot)
        if (chooser->IsOwned(slot)) won = slot;
    // The draw may land on any of the ten slots, so the test looks for it; it must stop here if
    // none was won, because won is used as an index from now on.
    ASSERT_GE(won, 0);
    EXPECT_EQ(OwnedCustom()[static_cast<size_t>(won)], true);
    // Leaving now keeps the brawler, the price and the coins.
    ASSERT_TRUE(Tap("OpenCustomDefaultCase/zorbPassOn"));
    EXPECT_FALSE(Shown("OpenCustomDefaultCase"));
    EXPECT_TRUE(Shown("customCaseMenu"));
    Settle();
    EXPECT_EQ(ProfileOnDisk().Gems, 1);

    // Not enough gems for another.
    ASSERT_TRUE(Tap("oooopen"));
    EXPECT_FALSE(Shown("OpenCustomDefaultCase"));
    EXPECT_TRUE(Shown("shopNotice"));

    // The won brawler is chosen from the collection.
    hub->ClosedCustomCase();
    hub->OpenBrawlers();
    // Custom brawlers are numbered -1 - slot, from -1 for slot 0 to -10 for slot 9, so they never
    // meet the ordinary slots that start at 0. The sprite list checked at the end still uses the
    // plain slot.
    EXPECT_TRUE(Shown(fmt::format("OpenBrawlerDescription({})", -1 - won)));
    hub->OpenBrawlerDescription(-1 - won);
    EXPECT_EQ(hub->brawlersDescriptionName->text(), fmt::format("Боец {}", won));
    hub->choiceBrawler();
    EXPECT_EQ(data->CurrentBrawler(), -1 - won);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), store->_brawlerSprites[static_cast<size_t>(won)]);
}

}  // namespace
}  // namespace cases_test
