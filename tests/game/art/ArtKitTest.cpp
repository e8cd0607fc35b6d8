/*
 * Checks that the kit makes each picture once and delays painting its pixels until they are read
 * or a worker paints them ahead. Painting ahead is off in a headless run unless a test turns it
 * on.
 */
#include "engine/core/Engine.h"
#include "game/art/ArtKit.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(ArtKit, KeepsEachPictureAndPaintsItOnlyWhenItsPixelsAreRead) {
    zv::Engine engine;
    ArtKit kit;
    const auto coin = kit.Coin();
    EXPECT_EQ(kit.Coin(), coin);
    EXPECT_NE(kit.Case(CaseColor::Red, true), kit.Case(CaseColor::Red, false));
    const auto skin = kit.SkinPortrait(9, 73, Rarity::Default);
    EXPECT_EQ(skin->width, PortraitArt::kSize);
    // This has to come before the next check, because reading the pixels is what paints them.
    EXPECT_FALSE(skin->texture->IsPainted());
    EXPECT_EQ(skin->texture->Pixels(), PortraitArt::Skin(9, 73, Rarity::Default)->texture->Pixels());
    EXPECT_TRUE(skin->texture->IsPainted());
}

// Headless nothing is drawn unless a picture is taken: preparing paints nothing.
TEST(ArtKit, PaintsNothingAheadHeadless) {
    zv::Engine engine;
    ArtKit kit;
    kit.PrepareCommonSprites();
    kit.PreparePortraits({{3, Rarity::Epic}});
    EXPECT_EQ(kit.pending(), 0);
    EXPECT_EQ(engine.Tasks().Outstanding(), 0u);
    EXPECT_FALSE(kit.Coin()->texture->IsPainted());
    EXPECT_EQ(kit.PreparedPortrait({3, Rarity::Epic}), kit.Portrait(3, Rarity::Epic)) << "shown as it is";
}

TEST(ArtKit, PaintsAheadOnTheWorkersAsAtOnce) {
    zv::Engine engine(zv::EngineConfig{.workerThreads = 4});
    // Two separate kits, so that pictures painted directly can be compared with those painted by
    // workers.
    ArtKit atOnce, ahead;
    ahead.SetPaintsAhead(true);
    atOnce.MakeCommonSprites();
    ahead.PrepareCommonSprites();
    ahead.PreparePortraits({{3, Rarity::Epic}, {73, Rarity::Default, 9}});
    // While painting ahead is on, null means the portrait is still being prepared.
    EXPECT_EQ(ahead.PreparedPortrait({3, Rarity::Epic}), nullptr) << "not painted yet";
    ASSERT_TRUE(engine.RunUntil([&] { return ahead.pending() == 0; }, 600));
    // Both kits hold the common pictures; the two prepared portraits account for the difference.
    EXPECT_EQ(ahead.size(), atOnce.size() + 2);
    EXPECT_TRUE(ahead.Portrait(3, Rarity::Epic)->texture->IsPainted());
    EXPECT_NE(ahead.PreparedPortrait({73, Rarity::Default, 9}), nullptr);
    EXPECT_EQ(ahead.Case(CaseColor::Aqua, true)->texture->Pixels(),
              atOnce.Case(CaseColor::Aqua, true)->texture->Pixels());
}

}  // namespace
}  // namespace game::art
