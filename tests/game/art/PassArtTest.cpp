#include "engine/core/Engine.h"
#include "game/art/ArtKit.h"
#include "game/art/CurrencyArt.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

int OpaquePixels(const zv::Texture& texture) {
    const std::vector<std::uint8_t>& rgba = texture.Pixels();
    int opaque = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] > 200;
    return opaque;
}

// The kit sizes a claimed picture without painting; asked for before its prize is painted, it is
// painted from the prize's real pixels when it is first shown, and the prize as itself.
TEST(PassArt, AClaimedPrizeIsItsPictureFadedAndStampedAtTheTilesSize) {
    zv::Engine engine;
    ArtKit kit;
    const auto pile = kit.CoinPile(1);
    const auto claimed = kit.Claimed(pile);
    EXPECT_EQ(kit.Claimed(pile), claimed);
    EXPECT_FALSE(pile->texture->IsPainted());
    EXPECT_EQ(claimed->texture->width(), 160);
    EXPECT_EQ(claimed->texture->height(), 133);
    const int stamp = OpaquePixels(*claimed->texture);
    EXPECT_GT(stamp, 3000) << "the tick's disc is opaque";
    EXPECT_EQ(pile->texture->Pixels(), CurrencyArt::CoinPile(1)->texture->Pixels())
        << "the prize painted for real";
    // Faded: the claimed picture is opaque only where the stamp is.
    EXPECT_LT(stamp, OpaquePixels(*pile->texture));
}

}  // namespace
}  // namespace game::art
