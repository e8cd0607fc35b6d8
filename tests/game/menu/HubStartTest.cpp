// The hub's start: what InitializeStart fills with and without a nickname, the music setting and
// the nickname colour.
#include "game/core/PreferenceArrays.h"
#include "tests/game/menu/MenuFixture.h"

#include <vector>

namespace menu_test {
namespace {

// Prize 10 (index 9) of the pass claimed: its brawler, 50, must be owned.
void ClaimPassPrize10() {
    std::vector<bool> claimed(20, false);
    claimed[9] = true;
    PreferenceArrays::SetBoolArray("zorbPassPriseMassTake", claimed);
}

TEST_F(MenuTest, WithANicknameTheWholeMenuIsFilledFromTheProfile) {
    ClaimPassPrize10();
    AllScript& menu = Open([](DataService& d) {
        Registered(d);
        d.SetBrawlersArray(12, true);
        d.AddGems(1250);
        d.AddCoins(7);
        d.AddNoAdsTickets(3);
        d.AddViewedAds(1, 2);
    });
    EXPECT_EQ(TextOf(menu.gemsMainMenu), "1250");
    EXPECT_EQ(TextOf(menu.gemsMenuShop), "1250");
    EXPECT_EQ(TextOf(menu.gemsMenuSkins), "1250");
    EXPECT_EQ(TextOf(menu.coinsMainMenu), "7");
    EXPECT_EQ(TextOf(menu.coinsMenuSkins), "7");
    EXPECT_EQ(TextOf(menu.noAdsTicketsShop), "3");
    EXPECT_EQ(TextOf(menu._noAdsTicketsMainMenu), "3");
    EXPECT_EQ(TextOf(menu.menuNickname), "Вимо");
    EXPECT_EQ(TextOf(menu.profileName), "Вимо");
    EXPECT_EQ(TextOf(menu._fightersCount), "из 155 бойцов");
    // The collection's refresh recounts the owned brawlers: 9, 12 and the repaired 50.
    EXPECT_EQ(TextOf(menu.textBrawlersCount), "3");
    EXPECT_EQ(data->TotalNumberOfFighters(), 3);
    EXPECT_EQ(TextOf(menu._brawlerNameMainMenu), "Амогус");
    EXPECT_EQ(menu.brawlerUIMainMenu->sprite(), menu.brawlerUI[9]);
    // The grid: one button per slot, usable exactly for the owned ones (50 from the claimed prize).
    ASSERT_EQ(menu.brawlerMassSelect.size(), 155u);
    for (size_t slot = 0; slot < menu.brawlerMassSelect.size(); ++slot)
        EXPECT_EQ(menu.brawlerMassSelect[slot]->interactable(), slot == 9 || slot == 12 || slot == 50)
            << slot;
    EXPECT_TRUE(data->BrawlersArray()[50]);
    EXPECT_TRUE(menu.zorbPassPriseMassTake[9]);

    // The offers' progress texts and the prize buttons' images, once their panels provide them.
    zv::Text* progress = zv::GameObject::Create("Offer2")->AddComponent<zv::Text>();
    menu.viewedAds[1] = progress;
    zv::GameObject* prize = zv::GameObject::Create("Prize1");
    zv::Image* prizeImage = prize->AddComponent<zv::Image>();
    menu.zorbPassPriseMass = {prize->AddComponent<zv::Button>()};
    menu.InitializeStart();
    EXPECT_EQ(progress->text(), "2/3");
    ASSERT_EQ(menu.zorbPassPriseMassImg.size(), 1u);
    EXPECT_EQ(menu.zorbPassPriseMassImg[0].Get(), prizeImage);
}

TEST_F(MenuTest, WithoutANicknameOnlyTheStepsBeforeTheNameAndThePassRepairRun) {
    ClaimPassPrize10();
    AllScript& menu = Open([](DataService& d) {
        d.SetCurrentBrawler(9);
        d.SetBrawlersArray(9, true);
        d.AddGems(50);
    });
    // Steps 1 to 7: music, picture of the current brawler.
    EXPECT_TRUE(menu.music->isOn());
    EXPECT_EQ(menu.brawlerUIMainMenu->sprite(), menu.brawlerUI[9]);
    // Step 8 did not run: balances, names, capacity line and grid stay as built, the stored pass
    // prizes are not read, so the repair of step 9 finds nothing to do.
    EXPECT_EQ(TextOf(menu.gemsMainMenu), "0");
    EXPECT_EQ(TextOf(menu.menuNickname), "");
    EXPECT_EQ(TextOf(menu._fightersCount), "");
    EXPECT_FALSE(menu.brawlerMassSelect[9]->interactable());
    EXPECT_FALSE(data->BrawlersArray()[50]);

    // Step 9 runs whatever the nickname: the prizes read before repair their brawlers.
    // The repair refreshes the collection, whose statistics refresh writes the balances.
    menu.zorbPassPriseMassTake[19] = true;
    menu.InitializeStart();
    EXPECT_TRUE(data->BrawlersArray()[51]);
    EXPECT_TRUE(menu.brawlerMassSelect[51]->interactable());
    EXPECT_EQ(TextOf(menu.gemsMainMenu), "50");
}

TEST_F(MenuTest, OnlyTheExactTextFalseSilencesTheMusic) {
    struct Case {
        const char* stored;  // nullptr: no key
        bool on;
    };
    for (const Case c : {Case{"true", true}, Case{"True", true}, Case{"False", false}, Case{"false", true},
                         Case{"FALSE", true}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        if (c.stored) {
            zv::Prefs::SetString(AllScript::kMusicKey, c.stored);
        } else {
            zv::Prefs::DeleteKey(AllScript::kMusicKey);
        }
        if (hub == nullptr) Open(Registered);
        hub->InitializeStart();
        EXPECT_EQ(hub->music->isOn(), c.on);
        EXPECT_EQ(hub->musicFx->isPlaying(), c.on);
        // Starting the menu reads the setting and never rewrites it.
        EXPECT_EQ(zv::Prefs::HasKey(AllScript::kMusicKey), c.stored != nullptr);
        if (c.stored) {
            EXPECT_EQ(zv::Prefs::GetString(AllScript::kMusicKey), c.stored);
        }
    }
}

TEST_F(MenuTest, TheMusicSwitchPlaysOrStopsAndStoresItsState) {
    AllScript& menu = Open(Registered);
    ASSERT_TRUE(menu.musicFx->isPlaying());
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("music"));
    EXPECT_FALSE(menu.musicFx->isPlaying());
    EXPECT_EQ(zv::Prefs::GetString(AllScript::kMusicKey), "False");
    ASSERT_TRUE(Tap("music"));
    EXPECT_TRUE(menu.musicFx->isPlaying());
    EXPECT_EQ(zv::Prefs::GetString(AllScript::kMusicKey), "True");
}

TEST_F(MenuTest, TheNicknameTakesTheStoredColourAtFullIntensityAtMost) {
    zv::Prefs::SetFloat("NicknameColorR", 255.0f);  // as the first start writes it
    zv::Prefs::SetFloat("NicknameColorG", 0.5f);
    zv::Prefs::SetFloat("NicknameColorB", 0.0f);
    AllScript& menu = Open(Registered);
    for (const zv::Ref<zv::Text>& text : {menu.menuNickname, menu.profileName}) {
        EXPECT_FLOAT_EQ(text->color().r, 1.0f);
        EXPECT_FLOAT_EQ(text->color().g, 0.5f);
        EXPECT_FLOAT_EQ(text->color().b, 0.0f);
        EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    }
}

// The main scene builds the menu on the frame its profile service starts reading the file. Headless,
// the read lands by rule: it finishes within the first frame and its result arrives on the second,
// before the menu's wait looks again, so the menu fills from the profile on exactly that frame.
TEST(MenuStart, FillsFromTheProfileOnTheFrameItsReadLands) {
    game::test::TestWorld world;
    DataService* first = world.LoadedDataService(155);
    Registered(*first);
    world.PauseAndSettle();  // written to the file
    world.StartEngine();
    world.AddGameCore();
    DataService* data = world.AddDataService(155);
    AllScript* menu = game::BuildMainMenu();
    world.engine().RunFrames(1);
    ASSERT_FALSE(data->IsLoaded());
    EXPECT_EQ(menu->menuNickname->text(), "");
    world.engine().RunFrames(1);
    ASSERT_TRUE(data->IsLoaded());
    EXPECT_EQ(menu->menuNickname->text(), "Вимо");
    EXPECT_TRUE(menu->brawlerMassSelect[9]->interactable());
}

}  // namespace
}  // namespace menu_test
