/*
 * Checks how the player's current brawler id becomes a sprite. Catalogue ids pick from the
 * collection of figure pictures, negative ids pick a slot of the custom brawler store, and an id
 * with nothing to show falls back to the starting brawler and logs it. The tests set the id on the
 * data service, then ask the component. A last test covers the price label of a case tile.
 */
#include "game/cases/BrawlersSpritesInfo.h"

#include "engine/core/LogCapture.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/cases/NewCase.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorld.h"

#include <vector>

namespace Assets::Scripts {
namespace {

// The complement of id is -id - 1, so -1 is slot 0 and -10 is slot 9. Zero stays an ordinary
// catalogue id, which is why custom ids start at -1.
TEST(BrawlerIds, NegativeIdsNameCustomBrawlersByTheirComplement) {
    EXPECT_EQ(BrawlerIds::CustomIndex(-1), 0);
    EXPECT_EQ(BrawlerIds::CustomIndex(-3), 2);
    EXPECT_EQ(BrawlerIds::CustomIndex(-10), 9);
    EXPECT_TRUE(BrawlerIds::IsCustom(-1));
    EXPECT_FALSE(BrawlerIds::IsCustom(0));
}

class BrawlersSpritesInfoTest : public game::test::WorldTest {
protected:
    BrawlersSpritesInfoTest() {
        // The base class and the members below are already constructed when this body runs, so the
        // kit can be used to fill the collection.
        data = LoadedDataService(155);
        info = zv::GameObject::Create("Player")->AddComponent<BrawlersSpritesInfo>();
        info->_brawlersSpritesCollection =
            BrawlerPictures(BrawlerCatalogue::Get(), kit, BrawlerPictures::Look::Figure);
    }
    game::art::ArtKit kit;
    Services::DataService* data = nullptr;
    BrawlersSpritesInfo* info = nullptr;
};

TEST_F(BrawlersSpritesInfoTest, GivesTheCurrentBrawlersPictureOrTheCustomOneANegativeIdNames) {
    data->SetCurrentBrawler(73);
    const auto skin = info->GetBrawlersSprite();
    ASSERT_NE(skin, nullptr);
    // Compares pointers, not pixels: the kit must hand out the same sprite again for the same
    // request.
    EXPECT_EQ(skin, kit.PreparedPortrait({73, game::art::Rarity::None, 9}));  // the skin's figure
    EXPECT_EQ(skin->name, "brawler_73");

    auto* store = zv::GameObject::Create("CustomBrawlerData")->AddComponent<Custom::CustomBrawlerData>();
    engine().RunFrames(3);  // started: the store has read its (missing) files
    // Slots 0 and 9 are filled by hand and named, so the check below can tell which slot an id
    // reached.
    for (const int slot : {0, 9}) {
        store->_brawlerSprites[static_cast<size_t>(slot)] = std::make_shared<zv::Sprite>();
        store->_brawlerSprites[static_cast<size_t>(slot)]->name = "custom " + std::to_string(slot);
    }
    for (const auto& [current, name] : {std::pair{-1, "custom 0"}, std::pair{-10, "custom 9"}}) {
        data->SetCurrentBrawler(current);
        ASSERT_NE(info->GetBrawlersSprite(), nullptr);
        EXPECT_EQ(info->GetBrawlersSprite()->name, name);
    }
}

TEST_F(BrawlersSpritesInfoTest, WhatCannotBeShownShowsTheStartingBrawlerWithALogLine) {
    const auto starter = info->_brawlersSpritesCollection[BrawlerIds::kStartingBrawler];
    // Without a store, then a store whose slots have no picture yet.
    for (const bool withStore : {false, true}) {
        // The store stays in the world once created, so the pass without one has to come first.
        if (withStore) zv::GameObject::Create("CustomBrawlerData")->AddComponent<Custom::CustomBrawlerData>();
        engine().RunFrames(3);
        // -1 names slot 0, which is empty or has no store; -11 names slot 10, past the slots used
        // above; 155 is one past the catalogue.
        for (const int current : {-1, -11, 155}) {
            SCOPED_TRACE(::testing::Message() << current << (withStore ? " with a store" : ""));
            data->SetCurrentBrawler(current);
            // Created after the id is set, so the one expected line comes from asking for the
            // sprite.
            zv::LogCapture log;
            EXPECT_EQ(info->GetBrawlersSprite(), starter);
            EXPECT_EQ(log.Lines().size(), 1u);
        }
    }
}

TEST(NewCase, ShowsItsPriceWhenItStarts) {
    zv::Engine engine;
    zv::GameObject* tile = zv::GameObject::Create("Case");
    auto* box = tile->AddComponent<Case::NewCase>();
    // Price and label are set before the first frame, because the label is written when the
    // component starts.
    box->Price = 150;
    box->_priceText = zv::GameObject::Create("Price", tile->transform())->AddComponent<zv::Text>();
    engine.RunFrames(1);
    EXPECT_EQ(box->_priceText->text(), "150");
}

}  // namespace
}  // namespace Assets::Scripts
