#include "engine/core/Engine.h"
#include "game/art/ArtKit.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(ArtKit, KeepsWhatItPaintedAndPreparesPortraitsInTheBackground) {
    zv::Engine engine;
    ArtKit kit;
    const auto coin = kit.Coin();
    EXPECT_EQ(kit.Coin(), coin);
    EXPECT_NE(kit.Case(CaseColor::Red, true), kit.Case(CaseColor::Red, false));

    kit.PreparePortraits({{3, Rarity::Epic}, {73, Rarity::Default, 9}, {3, Rarity::Epic}});
    EXPECT_EQ(kit.pending(), 3);
    ASSERT_TRUE(engine.RunUntil([&] { return kit.pending() == 0; }, 200000));
    const size_t prepared = kit.size();
    EXPECT_EQ(prepared, 5u);  // the coin, two cases and two portraits (one asked twice, painted once)
    const auto portrait = kit.Portrait(3, Rarity::Epic);
    const auto skin = kit.SkinPortrait(9, 73, Rarity::Default);
    EXPECT_EQ(kit.size(), prepared);  // both came from the batch, none was painted again
    EXPECT_EQ(portrait->texture->Pixels(), PortraitArt::Portrait(3, Rarity::Epic)->texture->Pixels());
    EXPECT_EQ(skin->texture->Pixels(), PortraitArt::Skin(9, 73, Rarity::Default)->texture->Pixels());
}

TEST(ArtKit, CommonSpritesPaintedOnWorkersMatchThosePaintedAtOnce) {
    zv::Engine engine(zv::EngineConfig{.workerThreads = 4});
    ArtKit atOnce, ahead;
    atOnce.MakeCommonSprites();
    ahead.Coin();  // already there: the copy from the batch does not replace it
    const auto coin = ahead.Coin();
    ahead.PrepareCommonSprites();
    ASSERT_TRUE(engine.RunUntil([&] { return ahead.pending() == 0; }, 200000));
    EXPECT_EQ(ahead.size(), atOnce.size());
    EXPECT_EQ(ahead.Coin(), coin);
    EXPECT_EQ(ahead.Case(CaseColor::Aqua, true)->texture->Pixels(),
              atOnce.Case(CaseColor::Aqua, true)->texture->Pixels());
}

}  // namespace
}  // namespace game::art
