/*
 * Checks how loading grounds are made from recipes. Colour strings and pattern names are parsed
 * first, with nullopt for what is not understood. A list of recipes then becomes sprites whose
 * names and sizes are known at once, while their pixels are painted on first use.
 */
#include "game/art/LoadingBackgroundArt.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(LoadingBackgroundArt, ReadsTheAssetsColoursAndPatternNames) {
    EXPECT_EQ(LoadingBackgroundArt::ParseColor("#6A3FD0"), zv::Color::Hex(0x6A3FD0));
    EXPECT_EQ(LoadingBackgroundArt::ParseColor("#e0531f"), zv::Color::Hex(0xE0531F));
    // Each string breaks one rule: a leading '#', then exactly six hex digits. The signed ones
    // have the right length but would slip past a number parser that accepts '+' or '-'.
    for (const char* bad :
         {"", "#", "6A3FD0", "#6A3FD", "#6A3FD00", "#6A3FDG", "#+A3FD0", "#-A3FD0", " #6A3FD0"})
        EXPECT_EQ(LoadingBackgroundArt::ParseColor(bad), std::nullopt) << bad;
    EXPECT_EQ(LoadingBackgroundArt::PatternNamed("zigzag"), Pattern::Chevrons);
    EXPECT_EQ(LoadingBackgroundArt::PatternNamed("bubbles"), Pattern::Bubbles);
    // Names are matched by exact case.
    EXPECT_EQ(LoadingBackgroundArt::PatternNamed("Stars"), std::nullopt);
}

const std::vector<LoadingBackgroundRecipe> kRecipes{
    {"sea", zv::Color::Hex(0x1565C0), zv::Color::Hex(0x00897B), Pattern::Bubbles},
    {"night", zv::Color::Hex(0x283593), zv::Color::Hex(0x7B3FC4), Pattern::Stars},
    {"juice", zv::Color::Hex(0xE65100), zv::Color::Hex(0xB0307A), Pattern::Dots},
};

TEST(LoadingBackgroundArt, GroundsAreSizedAtOnceAndPaintedAsTheirRecipesWhenFirstDrawn) {
    const auto sprites = LoadingBackgroundArt::Grounds(kRecipes);
    ASSERT_EQ(sprites.size(), kRecipes.size());
    for (size_t i = 0; i < kRecipes.size(); ++i) {
        EXPECT_EQ(sprites[i]->name, "loading_" + kRecipes[i].name);
        EXPECT_EQ(sprites[i]->width, LoadingBackgroundArt::kWidth);
        EXPECT_EQ(sprites[i]->height, LoadingBackgroundArt::kHeight);
        // This loop must finish before Pixels() is called below, because reading the pixels is
        // what paints a texture.
        EXPECT_FALSE(sprites[i]->texture->IsPainted());
    }
    for (size_t i = 0; i < kRecipes.size(); ++i)
        EXPECT_EQ(sprites[i]->texture->Pixels(), LoadingBackgroundArt::Paint(kRecipes[i])->texture->Pixels());
    // Without this, grounds that ignored their recipes could still match Paint.
    EXPECT_NE(sprites[0]->texture->Pixels(), sprites[1]->texture->Pixels());
    EXPECT_TRUE(LoadingBackgroundArt::Grounds({}).empty());
}

}  // namespace
}  // namespace game::art
