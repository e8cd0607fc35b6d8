/*
 * Checks that portraits are deterministic and distinct. CharacterLook turns an id into genes such
 * as silhouette, headwear and colours, and PortraitArt paints a look for a given rarity. The tests
 * compare genes where the whole catalogue is covered and compare painted pixels for smaller
 * samples.
 */
#include "game/art/CharacterLook.h"
#include "game/art/PortraitArt.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace game::art {
namespace {

// Returns a reference into the sprite's texture, so the sprite must outlive its use. A temporary
// passed inside one expression lives long enough.
const std::vector<std::uint8_t>& Pixels(const std::shared_ptr<zv::Sprite>& s) {
    return s->texture->Pixels();
}

TEST(PortraitArt, SameIdAndRarityGiveTheSamePicture) {
    for (Rarity r : {Rarity::None, Rarity::Default, Rarity::Epic, Rarity::Legendary, Rarity::Monochromatic}) {
        const auto a = PortraitArt::Portrait(42, r), b = PortraitArt::Portrait(42, r);
        EXPECT_EQ(Pixels(a), Pixels(b)) << static_cast<int>(r);
        EXPECT_EQ(a->texture->width(), PortraitArt::kSize);
    }
    // Rarity has to reach the picture too, or the equality checks above would also pass for a
    // painter that ignored it.
    EXPECT_NE(Pixels(PortraitArt::Portrait(42, Rarity::Epic)),
              Pixels(PortraitArt::Portrait(42, Rarity::Legendary)));
}

TEST(PortraitArt, EveryCatalogueIdHasItsOwnLookAndACaseShowsTenFigures) {
    // The whole catalogue (ids 0 to 154) by genes, which is what makes pictures differ.
    std::set<std::tuple<int, int, int, int, int, int, float, float, float>> looks;
    for (int id = 0; id <= 154; ++id) {
        const CharacterLook l = CharacterLook::ForId(id);
        // Two ids count as alike only if all nine values match. A new gene left out of this tuple
        // would not help to tell ids apart here.
        looks.insert({l.silhouette, l.headwear, l.eyes, l.mouth, l.pattern, l.neckwear, l.body.r, l.body.g,
                      l.eyeSize});
    }
    EXPECT_EQ(looks.size(), 155u);
    // Ten consecutive ids (one case) have ten different figures, and ten different pictures.
    std::set<int> silhouettes;
    std::set<std::vector<std::uint8_t>> pictures;
    for (int id = 20; id < 30; ++id) {
        silhouettes.insert(CharacterLook::ForId(id).silhouette);
        pictures.insert(Pixels(PortraitArt::Portrait(id, Rarity::Default)));
    }
    EXPECT_EQ(silhouettes.size(), 10u);
    EXPECT_EQ(pictures.size(), 10u);
}

TEST(PortraitArt, SkinKeepsTheFigureAndChangesTheDress) {
    // Skin 73 is worn by figure 9: what identifies the figure stays, while headwear and body
    // colour must change.
    const CharacterLook base = CharacterLook::ForId(9), skin = CharacterLook::Skin(9, 73);
    EXPECT_EQ(skin.silhouette, base.silhouette);
    EXPECT_EQ(skin.eyes, base.eyes);
    EXPECT_NE(skin.headwear, base.headwear);
    EXPECT_FALSE(skin.body == base.body);
    EXPECT_NE(Pixels(PortraitArt::Skin(9, 73, Rarity::Default)),
              Pixels(PortraitArt::Portrait(9, Rarity::Default)));
}

TEST(PortraitArt, MonochromaticPortraitsHoldOnlyGreys) {
    // Held in a variable because px refers into its texture.
    const auto portrait = PortraitArt::Portrait(7, Rarity::Monochromatic);
    const auto& px = Pixels(portrait);
    int coloured = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        const int r = px[i], g = px[i + 1], b = px[i + 2];
        // Fully transparent pixels are skipped. A gap over 50 between neighbouring channels counts
        // as colour: (60, 60, 100) passes with a gap of 40, (200, 140, 140) does not with 60.
        if (px[i + 3] > 0 && (std::abs(r - g) > 50 || std::abs(g - b) > 50)) ++coloured;
    }
    // The ink's faint indigo tint is allowed; no feature keeps its colour.
    EXPECT_EQ(coloured, 0);
}

}  // namespace
}  // namespace game::art
