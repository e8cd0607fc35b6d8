#include "game/cases/BrawlersSpritesInfo.h"

#include "engine/core/LogCapture.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/CustomBrawlerSeam.h"
#include "game/cases/NewCase.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorld.h"

#include <vector>

namespace Assets::Scripts {
namespace {

// Custom pictures told apart by their names.
class NamedCustomBrawlers : public ICustomBrawlerSource {
public:
    std::shared_ptr<zv::Sprite> GetSprite(std::int32_t index) const override {
        auto sprite = std::make_shared<zv::Sprite>();
        sprite->name = "custom " + std::to_string(index);
        return sprite;
    }
    std::string GetName(std::int32_t) const override { return {}; }
    std::string GetDescription(std::int32_t) const override { return {}; }
};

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
    EXPECT_EQ(skin, kit.PreparedPortrait({73, game::art::Rarity::None, 9}));  // the skin's figure
    EXPECT_EQ(skin->name, "brawler_73");

    CustomBrawlerSeam::Get().Install(std::make_shared<NamedCustomBrawlers>());
    for (const auto& [current, name] : {std::pair{-1, "custom 0"}, std::pair{-10, "custom 9"}}) {
        data->SetCurrentBrawler(current);
        ASSERT_NE(info->GetBrawlersSprite(), nullptr);
        EXPECT_EQ(info->GetBrawlersSprite()->name, name);
    }
}

TEST_F(BrawlersSpritesInfoTest, WithoutAPictureToShowItLogsAndGivesNothing) {
    for (const int current : {-1, 155}) {
        SCOPED_TRACE(current);
        data->SetCurrentBrawler(current);
        zv::LogCapture log;
        EXPECT_EQ(info->GetBrawlersSprite(), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(NewCase, ShowsItsPriceWhenItStarts) {
    zv::Engine engine;
    zv::GameObject* tile = zv::GameObject::Create("Case");
    auto* box = tile->AddComponent<Case::NewCase>();
    box->Price = 150;
    box->_priceText = zv::GameObject::Create("Price", tile->transform())->AddComponent<zv::Text>();
    engine.RunFrames(1);
    EXPECT_EQ(box->_priceText->text(), "150");
}

}  // namespace
}  // namespace Assets::Scripts
