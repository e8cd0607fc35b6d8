// The skin shop and the skin chooser, pressed as a finger would.
#include "game/menu/SkinOffers.h"
#include "tests/game/menu/ProfileFixture.h"

namespace menu_test {
namespace {

class SkinsTest : public ProfileTest {
protected:
    void OpenShop() {
        ASSERT_TRUE(Tap("OpenProfileMenu"));
        ASSERT_TRUE(Tap("OpenSkins"));
    }
    // Both halves of the card must agree: the sold mark on and the price off. The index is the one
    // BuySkins takes and follows the order of kIndexedSkinOffers.
    bool Sold(size_t index) const {
        return hub->soldSkins[index]->activeSelf() && !hub->priceSkins[index]->activeSelf();
    }
};

TEST_F(SkinsTest, ASkinCostsNinetyGemsOnceForAnOwnedBrawler) {
    // Exactly the price, so the purchase must accept an equal amount and leave 0.
    OpenWith(90);
    OpenShop();
    EXPECT_EQ(TextOf(hub->gemsMenuSkins), "90");
    ASSERT_TRUE(Tap("BuySkins(0)"));  // Amogus's, and the player owns Amogus
    EXPECT_EQ(zv::Prefs::GetInt("BuyAmogus"), 1);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_EQ(TextOf(hub->gemsMenuSkins), "0");
    EXPECT_TRUE(Sold(0));
    EXPECT_EQ(SavedGems(), 0) << "the payment reaches the file at once";

    // With plenty of gems again, the second purchase can only be refused because the skin is
    // already bought.
    data->AddGems(500);
    ASSERT_TRUE(Tap("BuySkins(0)"));
    EXPECT_TRUE(Shown("skinNotice"));
    EXPECT_EQ(data->Gems(), 500);
    ASSERT_TRUE(Tap("skinNotice/Card/OffInfoMenu"));
    EXPECT_FALSE(Shown("skinNotice"));
}

// Each refusal shows its notice and spends nothing.
TEST(Skins, ARefusedPurchaseShowsItsNoticeAndKeepsTheGems) {
    // Each row fails on one condition only: either the gems suffice and the brawler is missing, or
    // the brawler is owned and one gem is missing (89 of 90, 119 of 120). The buy functions
    // capture nothing, so they convert to plain function pointers.
    const struct {
        const char* why;
        std::int32_t gems;
        std::int32_t ownedBrawler;  // besides the starting one, or -1
        void (*buy)(AllScript&);
        const char* notice;
    } kRows[] = {
        {"brawler 50 not owned", 1000, -1,
         [](AllScript& h) {
             // BuySkins takes only the index of the card, so the number of the brawler has to be
             // handed over before it.
             h.LearnNumberBrawler(50);
             h.BuySkins(5);
         },
         "haventBrawler"},
        {"one gem short", 89, 50,
         [](AllScript& h) {
             h.LearnNumberBrawler(50);
             h.BuySkins(5);
         },
         "shopNoticeSkins"},
        {"brawler 0 not owned", 1000, -1, [](AllScript& h) { h.BuyRedMoscow(); }, "haventBrawler"},
        {"one gem short of 120", 119, 0, [](AllScript& h) { h.BuyRedMoscow(); }, "shopNoticeSkins"},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.why);
        // A new world for each row, so the gems and brawlers of one row cannot decide the next.
        ProfileWorld world;
        world.Open([&row](DataService& d) {
            Registered(d);
            d.AddGems(row.gems);
            if (row.ownedBrawler >= 0) d.SetBrawlersArray(row.ownedBrawler, true);
        });
        row.buy(*world.hub);
        EXPECT_TRUE(Shown(row.notice));
        EXPECT_EQ(world.data->Gems(), row.gems);
        // Both keys are checked in every row, whichever skin it tries to buy: a refusal must not
        // leave even a stored 0.
        EXPECT_FALSE(zv::Prefs::HasKey("kotolt"));
        EXPECT_FALSE(zv::Prefs::HasKey("BuyRedMoscow"));
    }
}

TEST_F(SkinsTest, TheSkinOfBrawlerZeroCostsMoreAndAnyStoredMarkCountsAsBought) {
    OpenWith(120);
    data->SetBrawlersArray(0, true);
    hub->BuyRedMoscow();  // the last card of the shop, scrolled out of view
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_TRUE(hub->soldSkin->activeSelf());
    EXPECT_FALSE(hub->priceSkin->activeSelf());

    // A value other than 1 on purpose. This skin counts as bought with 2 stored, whereas an
    // indexed offer is bought only with 1, as the next test shows with "ver2".
    zv::Prefs::SetInt("BuyRedMoscow", 2);
    data->AddGems(500);
    hub->BuyRedMoscow();
    EXPECT_TRUE(Shown("skinNotice"));
    EXPECT_EQ(data->Gems(), 500);
}

TEST_F(SkinsTest, TheMarksFollowTheStoredKeysAtStart) {
    // The keys are stored before the menu opens, because the marks on the cards are set from them
    // at the start.
    zv::Prefs::SetInt("kotolt", 1);
    zv::Prefs::SetInt("ver2", 3);  // only 1 is bought
    OpenWith(0);
    for (size_t i = 0; i < kIndexedSkinOffers.size(); ++i)
        EXPECT_EQ(Sold(i), i == 5) << kIndexedSkinOffers[i].key;
    // The skin of brawler 0 has its own mark outside the indexed arrays, so the loop above does
    // not cover it.
    EXPECT_FALSE(hub->soldSkin->activeSelf());
}

TEST_F(SkinsTest, ABoughtSkinIsPutOnAndOffFromTheDescription) {
    zv::Prefs::SetInt("BuyAmogus", 1);
    OpenWith(0);
    ASSERT_TRUE(Tap("OpenBrawlers"));
    ASSERT_TRUE(Tap("OpenBrawlerDescription(9)"));
    ASSERT_TRUE(Tap("buttonSkin"));
    EXPECT_EQ(TextOf(hub->nameChooseSkin), "Сусприм");
    // A skin is a brawler number of its own: brawler 9 wears look 73, and both index the same
    // brawlerUI array.
    EXPECT_EQ(hub->textureSkinChoose->sprite(), hub->brawlerUI[73]);
    ASSERT_TRUE(Tap("chooseSkin"));
    EXPECT_EQ(data->CurrentBrawler(), 73);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[73]);
    EXPECT_EQ(hub->brawlerUIBrawlerDescription->sprite(), hub->brawlerUI[73]);
    EXPECT_EQ(TextOf(hub->nameChooseSkin), "Амогус") << "the chooser now offers the brawler's own look";
    // The same button works as a switch: the first press made 73 current, and this one goes back
    // to 9.
    ASSERT_TRUE(Tap("chooseSkin"));
    EXPECT_EQ(data->CurrentBrawler(), 9);
}

TEST_F(SkinsTest, TheSkinButtonOpensOnlyForABoughtSkinOfABrawlerWithOne) {
    zv::Prefs::SetInt("BuyFred", 1);
    OpenWith(0);
    // Only "BuyFred" is stored, which makes the skin of 42 usable. Brawler 9 has a skin that is
    // not bought here, and 12 has none.
    for (const auto& [brawler, usable] : {std::pair{42, true}, {9, false}, {74, false}, {12, false}}) {
        hub->CheckSkinButtonAvailable(brawler);
        EXPECT_EQ(hub->buttonSkin->interactable(), usable) << brawler;
    }
    // A brawler without a skin: choosing makes it current and nothing else.
    data->SetBrawlersArray(12, true);
    // Set by hand because no description was opened; chooseSkin works on this brawler.
    hub->idBrawler = 12;
    hub->chooseSkin();
    EXPECT_EQ(data->CurrentBrawler(), 12);
}

}  // namespace
}  // namespace menu_test
