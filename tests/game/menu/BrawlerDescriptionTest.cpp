// The hub's brawlers: the description panel with the skin-picture rule, custom brawlers from
// their store and chooser, the current brawler and the catalogue look-ups.
#include "engine/core/LogCapture.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/core/PreferenceArrays.h"
#include "tests/game/menu/MenuFixture.h"

#include <vector>

namespace menu_test {
namespace {

using Assets::Scripts::Custom::CustomBrawlerData;

// Custom brawlers "Свой N", "Нарисован N" with small pictures of their own, in a running store.
std::vector<std::shared_ptr<zv::Sprite>> CustomBrawlers(zv::Engine& engine) {
    std::vector<std::string> names, texts;
    for (int i = 0; i < 10; ++i) {
        names.push_back("Свой " + std::to_string(i));
        texts.push_back("Нарисован " + std::to_string(i));
    }
    PreferenceArrays::SetStringArray("names", names);
    PreferenceArrays::SetStringArray("descriptions", texts);
    auto* store = zv::GameObject::Create("CustomBrawlerData")->AddComponent<CustomBrawlerData>();
    engine.RunFrames(3);  // started, its (missing) files read
    std::vector<std::shared_ptr<zv::Sprite>> pictures;
    for (size_t i = 0; i < 10; ++i) {
        pictures.push_back(
            zv::Sprite::Create(zv::Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16, 255))));
        store->_brawlerSprites[i] = pictures.back();
    }
    return pictures;
}

class DescriptionTest : public MenuTest {
protected:
    void OpenFromGrid(std::int32_t id) {
        hub->OpenBrawlers();
        hub->OpenBrawlerDescription(id);
    }
};

TEST_F(DescriptionTest, AWornSkinShowsItsPictureWithTheBrawlersOwnTexts) {
    struct Case {
        std::int32_t opened;
        std::int32_t current;
        std::int32_t picture;
    };
    const Case cases[] = {
        {9, 73, 73},      // brawler 9 worn as its skin
        {9, 9, 9},        // worn as itself
        {9, 52, 9},       // another brawler's skin
        {0, 52, 52},      // the first brawler with a skin
        {113, 153, 153},  // the last brawler with a skin
        {73, 73, 73},     // a skin opened directly
        {12, 73, 12},     // a brawler without a skin
    };
    Open(Registered);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opened << " while " << c.current << " is worn");
        data->SetCurrentBrawler(c.current);
        hub->BackToMainMenu();
        OpenFromGrid(c.opened);
        EXPECT_EQ(hub->idBrawler, c.picture);
        EXPECT_EQ(hub->brawlerUIBrawlerDescription->sprite(), hub->brawlerUI[c.picture]);
        EXPECT_EQ(TextOf(hub->brawlersDescriptionName), hub->listBrawler[static_cast<size_t>(c.opened)]);
        EXPECT_EQ(TextOf(hub->brawlersDescriptionText), hub->listBrawlerText[static_cast<size_t>(c.opened)]);
        EXPECT_TRUE(Shown("brawlersDescription"));
        EXPECT_FALSE(Shown("brawlersMenu"));
    }
}

TEST_F(DescriptionTest, ANegativeIdOpensTheCustomBrawlerItNames) {
    const auto pictures = CustomBrawlers(engine());
    Open(Registered);
    OpenFromGrid(-3);
    EXPECT_EQ(hub->idBrawler, -3);
    EXPECT_EQ(hub->brawlerUIBrawlerDescription->sprite(), pictures[2]);
    EXPECT_EQ(TextOf(hub->brawlersDescriptionName), "Свой 2");
    EXPECT_EQ(TextOf(hub->brawlersDescriptionText), "Нарисован 2");
    EXPECT_TRUE(Shown("brawlersDescription"));

    // Chosen, it becomes the current brawler with its own picture on the main menu.
    ASSERT_TRUE(Tap("choiceBrawler"));
    EXPECT_EQ(data->CurrentBrawler(), -3);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), pictures[2]);
    EXPECT_EQ(TextOf(hub->_brawlerNameMainMenu), "Свой 2");
    hub->ChoiceDefaultBrawler();
    EXPECT_EQ(data->CurrentBrawler(), 9);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[9]);
}

TEST_F(DescriptionTest, OutsideTheCatalogueAndTheCustomBrawlersNothingChanges) {
    Open(Registered);
    hub->OpenBrawlers();
    for (const std::int32_t id : {-11, 155}) {
        SCOPED_TRACE(id);
        zv::LogCapture log;
        hub->OpenBrawlerDescription(id);
        EXPECT_TRUE(Shown("brawlersMenu"));
        EXPECT_FALSE(Shown("brawlersDescription"));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // A stored current brawler outside the catalogue keeps the picture it had.
    const auto shown = hub->brawlerUIMainMenu->sprite();
    hub->idBrawler = 400;
    zv::LogCapture log;
    hub->choiceBrawler();
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Brawler 400 is not in the catalogue"));
    EXPECT_EQ(data->CurrentBrawler(), 9);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), shown);
}

TEST_F(DescriptionTest, ChoosingTheOpenedBrawlerMakesItCurrentAndShowsItOnTheMainMenu) {
    Open([](DataService& d) {
        Registered(d);
        d.SetBrawlersArray(30, true);
    });
    OpenFromGrid(30);  // far down the grid: a finger would scroll to it first
    ASSERT_TRUE(Tap("choiceBrawler"));
    EXPECT_EQ(data->CurrentBrawler(), 30);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[30]);
    EXPECT_EQ(TextOf(hub->_brawlerNameMainMenu), hub->listBrawler[30]);
    // The glow behind it takes the brawler's rarity (30 is monochromatic).
    EXPECT_EQ(hub->_brawlerGlowMainMenu->sprite(),
              hub->_rarityGlows[static_cast<int>(Assets::Scripts::BrawlerRarityType::Monochromatic)]);
}

TEST_F(DescriptionTest, LookUpsAnswerByCatalogueIdAndRefuseOthers) {
    Open(Registered);
    EXPECT_EQ(hub->GetBrawlerName(9), "Амогус");
    EXPECT_EQ(hub->GetBrawlerName(73), "Сусприм");
    EXPECT_FALSE(hub->GetBrawlerDescription(154).empty());
    EXPECT_EQ(hub->GetBrawlerSprite(73), hub->brawlerUI[73]);
    zv::LogCapture log;
    EXPECT_EQ(hub->GetBrawlerName(155), "");
    EXPECT_EQ(hub->GetBrawlerDescription(-1), "");
    EXPECT_EQ(hub->GetBrawlerSprite(155), nullptr);
    EXPECT_EQ(log.Count("is not in the catalogue"), 3u);
}

}  // namespace
}  // namespace menu_test
