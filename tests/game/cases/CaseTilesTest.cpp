/*
 * Checks the shipped row of case tiles against the brawler catalogue and the case layout, then
 * feeds the loader broken tiles. Most tests expand a tile into the slots it covers, the catalogue
 * brawler shown in each slot and the rarity that slot gives, and compare that list with another
 * source. A slot number and a catalogue id are separate numberings: the layout maps one to the
 * other, and the collection grid has to agree with it. The last two tests use tiles of their own,
 * one whose range cannot open and several JSON files that must be refused.
 */
#include "game/cases/CaseTiles.h"

#include "engine/platform/FileSystem.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerSkins.h"
#include "game/cases/CaseLayout.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Assets::Scripts::Case {
namespace {

// Brawlers no case may show: skins, the pass's two, the two special ones.
bool IsReserved(int id) {
    return BrawlerSkins::BrawlerOf(id) >= 0 || id == 50 || id == 51 || id == 103 || id == 104;
}

// What each case tile shows, slot by slot, with the rarity it gives there.
struct Shown {
    int slot;
    int id;
    // Taken from the layout's band and not from the catalogue, so a test can compare the two.
    BrawlerRarityType rarity;
};
// Bands are half-open offset ranges from the tile's lowerId: a band of 0 to 3 on a tile starting
// at 20 yields slots 20, 21 and 22. An offset met again in a later band is skipped, so the
// uniqueness checks below see each slot of a tile once, with the first band's rarity.
std::vector<Shown> ShownBy(const CaseTile& t) {
    std::vector<Shown> shown;
    const CaseLayout layout = CaseLayout::Of(t.type, CaseChances{});
    std::set<int> offsets;  // a Mega's second slot is in two bands, both legendary
    for (const RarityBand& band : layout)
        for (int o = band.lowOffset; o < band.highOffset; ++o)
            if (offsets.insert(o).second)
                shown.push_back(
                    {t.lowerId + o, CaseLayout::CatalogueId(t.type, t.higherId, t.lowerId + o), band.rarity});
    return shown;
}

TEST(CaseTiles, TheShippedRowCoversEveryTypeWithRangesThatOpenAndNeverMeet) {
    const CaseTiles& tiles = CaseTiles::Get();
    const int catalogue = BrawlerCatalogue::Get().Count();
    // Shared by all tiles, so a failed insert also catches a clash between two different tiles.
    std::set<int> types, slots, ids, codes;
    std::set<std::string> names;
    for (const CaseTile& t : tiles.Tiles()) {
        SCOPED_TRACE(t.code);
        EXPECT_TRUE(names.insert(t.code).second) << "code repeated";
        types.insert(static_cast<int>(t.type));
        const auto problem = CaseLayout::RangeProblem(t.type, t.lowerId, t.higherId, catalogue, catalogue);
        // The message is streamed only when the check fails, so an empty problem is never
        // dereferenced.
        EXPECT_FALSE(problem) << *problem;
        for (const Shown& s : ShownBy(t)) {
            EXPECT_TRUE(slots.insert(s.slot).second) << "slot " << s.slot << " in two tiles";
            EXPECT_TRUE(ids.insert(s.id).second) << "brawler " << s.id << " shown twice";
            EXPECT_FALSE(IsReserved(s.id)) << "brawler " << s.id << " is not a case prize";
            EXPECT_FALSE(IsReserved(s.slot)) << "slot " << s.slot << " belongs to no case";
        }
    }
    // A set counts a repeated type once, so ten here means ten different case types, however many
    // tiles there are.
    EXPECT_EQ(types.size(), 10u);
    ASSERT_NE(tiles.NewTile(), nullptr);
}

// The portrait's frame and the reveal tell the same rarity.
TEST(CaseTiles, EveryShownBrawlerHasTheRarityItsCaseGivesIt) {
    const BrawlerCatalogue& catalogue = BrawlerCatalogue::Get();
    for (const CaseTile& t : CaseTiles::Get().Tiles())
        for (const Shown& s : ShownBy(t))
            EXPECT_EQ(catalogue.Find(s.id)->rarity, s.rarity)
                << t.code << " slot " << s.slot << " brawler " << s.id;
}

// No tile is free (a full free case would pay gems for ever) and an opening without a brawler
// pays back well under its price.
TEST(CaseTiles, PricesAndRewardsMakeAnEconomy) {
    for (const CaseTile& t : CaseTiles::Get().Tiles()) {
        SCOPED_TRACE(t.code);
        EXPECT_GT(t.price, 0);
        EXPECT_LT(t.minGem, t.maxGem);
        EXPECT_LT(t.minCoin, t.maxCoin);
        // The upper bound is exclusive: 10 and 21 pay 10 to 20 gems, 15 on average, and a price of
        // 60 allows up to 18.
        const double averageGems = (t.minGem + t.maxGem - 1) / 2.0;
        EXPECT_LE(averageGems, 0.3 * t.price);
    }
}

// Each collection button shows what its slot's case gives, and every brawler shows once.
TEST(CaseTiles, TheCollectionShowsEveryBrawlerOnceAndEachCaseSlotAsItsCaseGivesIt) {
    const int count = BrawlerCatalogue::Get().Count();
    const std::vector<std::int32_t> ids = CaseTiles::Get().GridCatalogueIds(count, count);
    ASSERT_EQ(static_cast<int>(ids.size()), count);
    std::vector<std::int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, the list must read 0, 1, 2 and so on up to count - 1, so one check finds both a
    // missing brawler and a repeated one.
    for (int i = 0; i < count; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    for (const CaseTile& t : CaseTiles::Get().Tiles())
        for (const Shown& s : ShownBy(t)) EXPECT_EQ(ids[static_cast<size_t>(s.slot)], s.id) << t.code;
    for (int reserved : {50, 51, 52, 73, 103, 104, 150, 154})
        EXPECT_EQ(ids[static_cast<size_t>(reserved)], reserved);
}

TEST(CaseTiles, ATileThatCannotOpenGivesTheCollectionNothing) {
    const CaseTiles tiles(
        {{.code = "wrong", .type = CaseType::Monochromatic_after70, .lowerId = 0, .higherId = 5}});
    const std::vector<std::int32_t> ids = tiles.GridCatalogueIds(20, 20);
    // With no usable tile the grid falls back to the identity, slot 7 showing brawler 7, and the
    // bad range moves nothing.
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(ids[static_cast<size_t>(slot)], slot);
}

TEST(CaseTiles, MalformedFilesAreRefusedWithTheReason) {
    zv::test::TempDir dir;
    // The fields every broken tile shares; each case adds its own type, coins and gems, so only
    // the part under test differs.
    const char* tile = R"("code": "c", "title": "t", "price": 5, "lower": 0, "higher": 9, "color": "Blue")";
    struct Case {
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {std::string(R"({"tiles": [{)") + tile + R"(, "type": "Shiny", "coins": [1, 2], "gems": [1, 2]}]})",
         "unknown case type 'Shiny'"},
        {std::string(R"({"tiles": [{)") + tile + R"(, "type": "Mega", "coins": [1], "gems": [1, 2]}]})",
         "coins needs [min, max]"},
        {std::string(R"({"tiles": [{)") + tile + R"(, "type": "Mega", "gems": [1, 2]}]})", "coins"},
        {R"({"tiles": )", "parse error"},
    };
    for (const Case& c : cases) {
        zv::FileSystem::WriteAllTextAtomic(dir / "t.json", c.json);
        try {
            CaseTiles::Load((dir / "t.json").string());
            // Reached only when Load accepts the file. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.json;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Assets::Scripts::Case
