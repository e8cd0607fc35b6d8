// The pictures the main menu adds to the kit: section icons, rarity glows and news banners.
#include "game/art/GlowArt.h"
#include "game/art/IconArt.h"
#include "game/art/NewsArt.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace game::art {
namespace {

// Pixels are rows of four bytes, red first and alpha last, so in a sprite 10 wide the alpha of (2,
// 1) is byte (10 + 2) * 4 + 3 = 51. The caller must keep x and y inside the sprite; nothing is
// checked here.
std::uint8_t AlphaAt(const zv::Sprite& s, int x, int y) {
    return s.texture->Pixels()[static_cast<size_t>((y * s.width + x) * 4 + 3)];
}

TEST(MenuArt, EveryIconHasASymbolOfItsOwn) {
    // A set drops equal entries, so two icons with identical pixels leave it smaller than
    // kIconCount.
    std::set<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < kIconCount; ++i)
        pictures.insert(IconArt::Make(static_cast<Icon>(i))->texture->Pixels());
    EXPECT_EQ(pictures.size(), static_cast<size_t>(kIconCount));
}

TEST(MenuArt, AGlowIsRoundAndFadesOutToItsRim) {
    for (Rarity r : {Rarity::Default, Rarity::Epic, Rarity::Legendary, Rarity::Monochromatic}) {
        const auto glow = GlowArt::RarityGlow(r);
        constexpr int c = GlowArt::kSize / 2;
        EXPECT_GT(AlphaAt(*glow, c, c), 200);
        // Eight pixels in from the edge on the centre line, where the fade must be nearly done but
        // need not have reached zero.
        EXPECT_LT(AlphaAt(*glow, c, 8), 40);  // near the rim
        EXPECT_EQ(AlphaAt(*glow, 4, 4), 0);   // a corner lies outside the circle
    }
}

TEST(MenuArt, NewsBannersAreOpaqueAndDifferent) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < NewsArt::kCount; ++i) {
        const auto banner = NewsArt::Banner(i);
        EXPECT_EQ(banner->width, NewsArt::kWidth);
        // Opacity is sampled at one corner pixel only.
        EXPECT_EQ(AlphaAt(*banner, 0, 0), 255);
        pictures.insert(banner->texture->Pixels());
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(NewsArt::kCount));
}

}  // namespace
}  // namespace game::art
