#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/cases/CaseLayout.h"
#include "game/cases/CaseTiles.h"
#include "game/scenes/CaseBuilders.h"
#include "tests/game/cases/CaseFixture.h"

#include <set>

namespace cases_test {
namespace {

using Assets::Scripts::Case::CaseLayout;

TEST(CaseOpening, GemsEqualToThePriceOpenTheCaseAndOneFewerShowTheNotice) {
    for (const int gems : {25, 24}) {
        SCOPED_TRACE(gems);
        CaseWorld world;
        world.Open([gems](DataService& d) { Registered(d, gems); });
        ASSERT_TRUE(world.Tap("classic/OpenCase"));
        const bool enough = gems >= 25;
        EXPECT_EQ(Shown("_caseSystem"), enough);
        EXPECT_EQ(Shown("shopNotice"), !enough);
        EXPECT_EQ(Sent("notenough_gems"), enough ? 0 : 1);
        EXPECT_EQ(world.data->Gems(), gems);  // nothing is paid before the first press
        if (!enough) {
            ASSERT_TRUE(world.Tap("OffInfoMenu"));
            EXPECT_FALSE(Shown("shopNotice"));
        }
    }
}

// The first press decides and pays everything and saves it at once; the second shows it; the
// third acknowledges it and brings the counters up to date.
TEST_F(CaseTest, AnOpeningWithABrawlerPaysOnceGrantsItAtTheFirstPressAndSavesAtOnce) {
    Open([](DataService& d) { Registered(d); });
    OwnAllBut("mirror", {0});  // slot 105, shown as brawler 119
    opener->SetDebugDropChance();
    int payments = 0;
    core->OnRequestCasePaymentHandler.Add([&payments](int, int, BrawlerRarityType) { ++payments; });
    Tile("mirror")->OpenCase();
    engine().RunSeconds(0.7);
    const int coinsBefore = data->Coins();
    ASSERT_TRUE(Tap("Open"));
    EXPECT_EQ(data->Gems(), 500 - 55);
    EXPECT_TRUE(data->BrawlersArray()[105]);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
    EXPECT_GT(data->Coins(), coinsBefore);
    EXPECT_EQ(TextOf("_amountCoin"), "x" + std::to_string(data->Coins() - coinsBefore));
    EXPECT_EQ(Sent("drawerisopen_mirror"), 1);
    EXPECT_EQ(core->SaveData->BrawlerRequestInfo, 119);
    EXPECT_EQ(core->SaveData->BrawlerTypeRequestInfo, static_cast<int>(BrawlerRarityType::Monochromatic));
    EXPECT_EQ(TextOf("_nameInfo"), hub->listBrawler[119]);
    EXPECT_EQ(TextOf("_rarityTypeInfo"), "Монохроматический");
    EXPECT_EQ(opener->_spriteInfo->sprite(), hub->brawlerUI[119]);
    Settle();
    EXPECT_TRUE(ProfileOnDisk().BrawlersArray[105]);
    EXPECT_EQ(ProfileOnDisk().Gems, 445);
    EXPECT_EQ(SystemOnDisk().BrawlerRequestInfo, 119);

    engine().RunSeconds(1.0);
    ASSERT_TRUE(Tap("Open"));
    engine().RunSeconds(1.5);
    EXPECT_TRUE(Shown("_brawlerInfo"));
    ASSERT_TRUE(Tap("Open"));
    EXPECT_FALSE(Shown("_caseSystem"));
    EXPECT_EQ(TextOf("mirror/CountBadge/_brawlersCountText"), "10");
    EXPECT_EQ(core->SaveData->BrawlerRequestInfo, -1);
    EXPECT_EQ(data->Gems(), 445);
    EXPECT_EQ(data->TotalNumberOfFighters(), 11);  // the collection's refresh recounts
    EXPECT_EQ(payments, 1);
    Settle();
    EXPECT_EQ(SystemOnDisk().BrawlerRequestInfo, -1);
}

TEST_F(CaseTest, AnOpeningWithoutABrawlerPaysItsGemsAndRemembersNoPrize) {
    Open([](DataService& d) { Registered(d); });
    OwnAllBut("classic", {});  // a full case still opens and pays
    OpenThrough("classic", 2);
    const int gems = std::stoi(TextOf("_amountGem").substr(1));
    EXPECT_GE(gems, Tile("classic")->MinGem);
    EXPECT_LT(gems, Tile("classic")->MaxGem);
    EXPECT_EQ(data->Gems(), 500 - 25 + gems);
    EXPECT_EQ(data->TotalNumberOfGems(), gems);
    EXPECT_EQ(core->SaveData->BrawlerRequestInfo, -1);
    EXPECT_TRUE(Shown("_gemsParent"));
    EXPECT_FALSE(Shown("_brawlerImageParent"));
}

// The button is off while each step plays, and from the last press until the next case is in, so
// no press overtakes an animation and a double tap never starts an opening nobody paid for.
TEST_F(CaseTest, PressesDuringTheAnimationsAndAfterTheLastOneAreRefused) {
    Open([](DataService& d) { Registered(d); });
    opener->SetDebugDropChance();
    ASSERT_TRUE(Tap("classic/OpenCase"));
    engine().RunSeconds(0.5);
    EXPECT_FALSE(Tap("Open"));  // still bouncing in
    engine().RunSeconds(0.1);
    ASSERT_TRUE(Tap("Open"));
    EXPECT_FALSE(CanPress());
    engine().RunSeconds(0.7);
    EXPECT_FALSE(Tap("Open"));  // the coin is still dropping
    engine().RunSeconds(0.1);
    ASSERT_TRUE(Tap("Open"));
    engine().RunSeconds(1.0);
    EXPECT_FALSE(Tap("Open"));  // the brawler is still spinning in
    engine().RunSeconds(0.3);
    ASSERT_TRUE(Tap("Open"));
    EXPECT_FALSE(CanPress());
    const int gems = data->Gems();
    opener->Open();  // a second tap of a double click reaches nothing
    EXPECT_EQ(data->Gems(), gems);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
    EXPECT_FALSE(Shown("_caseSystem"));
}

// Whatever the rolls, a case never gives a brawler twice, and with the drop chance of the debug
// panel every opening of a case with a free slot gives one.
TEST_F(CaseTest, OpeningsNeverGiveAnOwnedBrawlerAndTheDebugChanceAlwaysGivesOne) {
    Open([](DataService& d) { Registered(d, 5000); });
    OwnAllBut("mega", {});
    for (int slot = 53; slot <= 72; ++slot) data->SetBrawlersArray(slot, false);
    opener->SetDebugDropChance();
    std::set<int> won;
    for (int opening = 0; opening < 20; ++opening) {
        OpenThrough("mega");
        ASSERT_TRUE(opener->_brawlerID >= 53 && opener->_brawlerID <= 72) << opener->_brawlerID;
        EXPECT_TRUE(won.insert(opener->_brawlerID).second) << opener->_brawlerID;
    }
    // Full now: the next opening pays gems.
    OpenThrough("mega");
    EXPECT_EQ(opener->_brawlerID, -1);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 21);
}

// A free copy of a tile (the New Year gift's) always gives its last free slot, whatever its
// rarity, and has no price label to write.
TEST_F(CaseTest, AFreeCaseWithOneFreeSlotGivesExactlyThatSlot) {
    Open([](DataService& d) { Registered(d, 0); });
    OwnAllBut("mega", {0});
    zv::GameObject* holder = zv::GameObject::Create("NewYearCase");
    auto* gift = holder->AddComponent<NewCase>();
    gift->SetNewYearCaseSettings(*Tile("mega"));
    engine().RunFrames(1);  // its start has no label to fill
    EXPECT_EQ(gift->Price, 0);
    zv::LogCapture log;
    gift->OpenCase();
    engine().RunSeconds(0.7);
    ASSERT_TRUE(Tap("Open"));
    EXPECT_EQ(opener->_brawlerID, 53);
    EXPECT_EQ(opener->_brawlerType, BrawlerRarityType::Legendary);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Info, "free spin"));
}

// Empty reward ranges give their lower bound: [n, n) and [n, n + 1) both pay exactly n.
TEST_F(CaseTest, ARewardRangeOfOneValuePaysThatValue) {
    Open([](DataService& d) { Registered(d, 5000); });
    OwnAllBut("retro", {});
    NewCase* tile = Tile("retro");
    for (const auto& [min, max] : {std::pair{7, 7}, std::pair{7, 8}}) {
        tile->MinGem = tile->MinCoin = min;
        tile->MaxGem = tile->MaxCoin = max;
        const int gems = data->Gems(), coins = data->Coins();
        OpenThrough("retro");
        EXPECT_EQ(data->Gems(), gems - 30 + 7) << min << ".." << max;
        EXPECT_EQ(data->Coins(), coins + 7) << min << ".." << max;
    }
}

// A tile whose range is wrong is refused when the row is built and stays shut.
TEST_F(CaseTest, ATileWithAWrongRangeIsRefusedWhenTheRowIsBuilt) {
    Open([](DataService& d) { Registered(d); });
    using Assets::Scripts::Case::CaseTile;
    using Assets::Scripts::Case::CaseType;
    const std::vector<CaseTile> tiles = {{.code = "short",
                                          .title = "Короткий",
                                          .type = CaseType::Classic,
                                          .price = 5,
                                          .lowerId = 0,
                                          .higherId = 4},
                                         {.code = "past",
                                          .title = "Дальний",
                                          .type = CaseType::Mega,
                                          .price = 5,
                                          .lowerId = 150,
                                          .higherId = 169},
                                         {.code = "fine",
                                          .title = "Хороший",
                                          .type = CaseType::Classic,
                                          .price = 5,
                                          .lowerId = 0,
                                          .higherId = 9}};
    zv::LogCapture log;
    const game::menu::MenuContext c{game::widgets::ScreenContext::Standard(hub->_extraAudioSource), *hub};
    game::menu::BuildCaseTiles(c, tiles, opener, nullptr);
    EXPECT_TRUE(
        log.Contains(zv::LogLevel::Error, "Case 'short' is refused: HigherID 4 is not LowerID 0 + 9"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Case 'past' is refused: slots 150 to 169 reach outside"));
    EXPECT_FALSE(Find("short/OpenCase")->GetComponent<zv::Button>()->interactable());
    EXPECT_FALSE(Find("past/OpenCase")->GetComponent<zv::Button>()->interactable());
    EXPECT_TRUE(Find("fine/OpenCase")->GetComponent<zv::Button>()->interactable());
    Tile("short")->OpenCase();  // even asked directly
    EXPECT_FALSE(Shown("_caseSystem"));
}

TEST_F(CaseTest, ATileWhoseRangeIsWrongCannotBeOpened) {
    Open([](DataService& d) { Registered(d); });
    NewCase* tile = Tile("dark");
    tile->HigherID = tile->LowerID + 5;
    zv::LogCapture log;
    tile->OpenCase();
    EXPECT_FALSE(Shown("_caseSystem"));
    EXPECT_TRUE(
        log.Contains(zv::LogLevel::Error, "Case 'dark' cannot be opened: HigherID 83 is not LowerID 78 + 9"));
    EXPECT_EQ(data->Gems(), 500);
}

// The legendary spin and the monochromatic colour cycle run on after the screen closes and are
// reset when the next case opens.
TEST_F(CaseTest, TheNextCaseStartsOnTheDefaultGroundAfterALegendaryOrMonochromaticReveal) {
    Open([](DataService& d) { Registered(d, 5000); });
    opener->SetDebugDropChance();
    AnimateCase* a = opener->_animateCase.Get();
    for (const auto& [code, rarity] : {std::pair{"classic", BrawlerRarityType::Legendary},
                                       std::pair{"mono", BrawlerRarityType::Monochromatic}}) {
        SCOPED_TRACE(code);
        OwnAllBut(code, {0});
        OpenThrough(code);
        EXPECT_EQ(opener->_brawlerType, rarity);
        EXPECT_TRUE(a->_rotationSequence.IsActive() || a->_monochromaticGradientSequence.IsActive());
        engine().RunSeconds(1.0);
        OwnAllBut("retro", {});
        Tile("retro")->OpenCase();
        EXPECT_FALSE(a->_rotationSequence.IsActive());
        EXPECT_FALSE(a->_monochromaticGradientSequence.IsActive());
        EXPECT_EQ(a->_background->sprite(), a->_defaultBG);
        EXPECT_EQ(a->_background->color(), zv::Color::White());
        EXPECT_EQ(a->_background->transform()->localEulerAngles(), zv::Vector3::Zero());
        EXPECT_EQ(a->_background->transform()->localScale().x, 1.0f);
        EXPECT_EQ(a->_background->transform()->localScale().y, 1.0f);
        for (int press = 0; press < 3; ++press) {
            engine().RunSeconds(2.0);
            ASSERT_TRUE(Tap("Open"));
        }
    }
}

// A reveal ends with the card shown and the brawler in full colour, whatever the rarity.
TEST_F(CaseTest, EveryRevealEndsWithTheCardShownAndThePictureInColour) {
    Open([](DataService& d) { Registered(d, 5000); });
    opener->SetDebugDropChance();
    struct Row {
        const char* code;
        int free;
        BrawlerRarityType rarity;
    };
    for (const Row& r :
         {Row{"retro", 0, BrawlerRarityType::Legendary}, Row{"retro", 2, BrawlerRarityType::Epic},
          Row{"h2o", 7, BrawlerRarityType::Default}, Row{"h2o", 0, BrawlerRarityType::Monochromatic}}) {
        SCOPED_TRACE(r.code);
        OwnAllBut(r.code, {r.free});
        OpenThrough(r.code, 2);
        engine().RunSeconds(1.5);
        EXPECT_EQ(opener->_brawlerType, r.rarity);
        EXPECT_TRUE(Shown("_brawlerInfo"));
        EXPECT_EQ(opener->_animateCase->_brawlerImageParent->color(), zv::Color::White());
        EXPECT_EQ(opener->_spriteInfo->color(), zv::Color::White());
        EXPECT_FLOAT_EQ(opener->_animateCase->_brawlerImageParent->transform()->localPosition().x,
                        AnimateCase::kBrawlerSlide);
        ASSERT_TRUE(Tap("Open"));
    }
}

// Leaving the main scene mid-animation leaves no tween or routine calling into what is gone (the
// sanitizer build sees any call on a destroyed object).
TEST_F(CaseTest, ChangingSceneMidAnimationLeavesNothingRunning) {
    Open([](DataService& d) { Registered(d); });
    opener->SetDebugDropChance();
    OwnAllBut("classic", {0});
    OpenThrough("classic", 2);  // the brawler is spinning in
    engine().RunFrames(5);
    engine().Scenes().Register("Elsewhere", [](zv::Scene&) {});
    zv::SceneManager::LoadScene("Elsewhere");
    engine().RunSeconds(3.0);
    EXPECT_EQ(zv::ObjectFinder::Find("_caseSystem", true), nullptr);
}

}  // namespace
}  // namespace cases_test
