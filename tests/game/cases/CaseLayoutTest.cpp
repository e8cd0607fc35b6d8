/*
 * Checks the arithmetic behind opening a case, without a scene or random numbers. A case type and
 * its chances give a CaseLayout, whose rarity bands map each possible roll to a range of offsets
 * from the tile's first slot. From there the tests follow which catalogue id a slot shows, which
 * slot ranges are valid, which slots are still free to win, and finally the odds that CaseOdds
 * derives from layout, price and owned flags.
 */
#include "game/cases/CaseLayout.h"
#include "game/cases/CaseOdds.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace Assets::Scripts::Case {
namespace {

using Rarity = BrawlerRarityType;

// Kept by hand: a type missing from this list is not covered by the group test below.
constexpr CaseType kAllTypes[] = {CaseType::Classic,
                                  CaseType::Monochromatic,
                                  CaseType::Monochromatic_3x5,
                                  CaseType::Monochromatic_3x5_before150,
                                  CaseType::Monochromatic_3x5_after150_before160,
                                  CaseType::Monochromatic_after70,
                                  CaseType::Classic_before110,
                                  CaseType::Mega,
                                  CaseType::Classic_after70_before110,
                                  CaseType::Monochromatic_H2O};

TEST(CaseType, GroupsAreTheClassicThreeAndTheFiveLegacyMonochromatic) {
    for (CaseType type : kAllTypes) {
        const int v = static_cast<int>(type);
        // Values 1 and 7 belong to neither group, so a false from one check does not imply a true
        // from the other.
        EXPECT_EQ(CheckClassicCaseType(type), v == 0 || v == 6 || v == 8) << v;
        EXPECT_EQ(CheckLegacyMonochromaticCaseType(type), v == 2 || v == 3 || v == 4 || v == 5 || v == 9)
            << v;
    }
}

// Out of 100 rolls of a first draw: how many give each offset, and at which rarity.
std::map<int, std::pair<Rarity, double>> RollsByOffset(CaseType type) {
    const CaseLayout layout = CaseLayout::Of(type, CaseChances{});
    std::map<int, std::pair<Rarity, double>> rolls;
    // Walks every roll once instead of sampling, so the result is exact and each roll is worth one
    // percent.
    for (int r = 0; r < CaseLayout::kRolls; ++r) {
        const RarityBand& band = layout.BandOf(r);
        // highOffset is exclusive. A roll is shared evenly by its band's offsets: the 74 default
        // rolls of a Classic case over offsets 5 to 9 give each one 74 / 5 = 14.8.
        for (int o = band.lowOffset; o < band.highOffset; ++o) {
            rolls[o].first = band.rarity;
            rolls[o].second += 1.0 / (band.highOffset - band.lowOffset);
        }
    }
    return rolls;
}

// The offsets of each type and the chances of a first draw that they give.
TEST(CaseLayout, EachTypeGivesItsOffsetsAtTheirRarityAndChance) {
    // One run of neighbouring offsets with the same rarity and equal chances. The percents of a
    // row's spans add up to 100.
    struct Span {
        Rarity rarity;
        int first, last;  // offsets, inclusive
        double percent;   // of the whole span
    };
    struct Row {
        CaseType type;
        std::vector<Span> spans;
    };
    const Span kLegacy[] = {{Rarity::Monochromatic, 0, 0, 2},
                            {Rarity::Legendary, 1, 1, 4},
                            {Rarity::Epic, 2, 4, 20},
                            {Rarity::Default, 5, 9, 74}};
    const std::vector<Span> legacy(std::begin(kLegacy), std::end(kLegacy));
    const std::vector<Span> classic110 = {
        {Rarity::Legendary, 0, 0, 6}, {Rarity::Epic, 1, 3, 20}, {Rarity::Default, 4, 9, 74}};
    // Mega has two legendary spans because its offsets 0 and 1 differ in chance, 1 against 5
    // percent, though not in rarity.
    const Row rows[] = {
        {CaseType::Classic,
         {{Rarity::Legendary, 0, 0, 6}, {Rarity::Epic, 1, 4, 20}, {Rarity::Default, 5, 9, 74}}},
        {CaseType::Classic_before110, classic110},
        {CaseType::Classic_after70_before110, classic110},
        {CaseType::Monochromatic,
         {{Rarity::Monochromatic, 0, 0, 2},
          {Rarity::Legendary, 1, 1, 4},
          {Rarity::Epic, 2, 5, 20},
          {Rarity::Default, 6, 9, 74}}},
        {CaseType::Monochromatic_3x5, legacy},
        {CaseType::Monochromatic_3x5_before150, legacy},
        {CaseType::Monochromatic_3x5_after150_before160, legacy},
        {CaseType::Monochromatic_after70, legacy},
        {CaseType::Monochromatic_H2O, legacy},
        {CaseType::Mega,
         {{Rarity::Legendary, 0, 0, 1},
          {Rarity::Legendary, 1, 1, 5},
          {Rarity::Epic, 2, 7, 20},
          {Rarity::Default, 8, 19, 74}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const auto rolls = RollsByOffset(row.type);
        int slots = 0;
        for (const Span& span : row.spans) {
            // Both ends of a span are inclusive, hence the + 1: the Mega epics, offsets 2 to 7,
            // share 20 percent among six.
            const double each = span.percent / (span.last - span.first + 1);
            for (int o = span.first; o <= span.last; ++o, ++slots) {
                ASSERT_TRUE(rolls.count(o)) << "offset " << o;
                EXPECT_EQ(rolls.at(o).first, span.rarity) << "offset " << o;
                EXPECT_NEAR(rolls.at(o).second, each, 1e-9) << "offset " << o;
            }
        }
        // The loop above finds missing offsets; equal sizes also rule out extra ones that no span
        // lists.
        EXPECT_EQ(static_cast<int>(rolls.size()), slots);
        EXPECT_EQ(CaseLayout::SlotCount(row.type), slots);
    }
}

TEST(CaseLayout, FourOlderTypesShowTheWonSlotUnderAnotherCatalogueId) {
    struct Row {
        CaseType type;
        int lower, higher, slot, shown;
    };
    // The before150 type mirrors the ten slots and then adds 5: in 105 to 114, slot 107 is third
    // from the start, mirrors to 112 and shows 117. The after150_before160 type mirrors and adds
    // 10, so slot 0 of 0 to 9 becomes 9, then 19. Monochromatic_3x5 adds 10 without mirroring: 118
    // shows 128.
    const Row rows[] = {
        {CaseType::Monochromatic_3x5_before150, 0, 9, 0, 14},
        {CaseType::Monochromatic_3x5_before150, 0, 9, 9, 5},
        {CaseType::Monochromatic_3x5_before150, 105, 114, 107, 117},
        {CaseType::Monochromatic_3x5_after150_before160, 0, 9, 0, 19},
        {CaseType::Monochromatic_3x5_after150_before160, 125, 134, 134, 135},
        {CaseType::Monochromatic_3x5, 115, 124, 118, 128},
        {CaseType::Monochromatic_after70, 78, 87, 80, 85},
        {CaseType::Classic_after70_before110, 88, 97, 97, 102},
        {CaseType::Classic, 0, 9, 4, 4},
        {CaseType::Mega, 53, 72, 60, 60},
        // A slot more than 9 below HigherID is not moved by the reversing types.
        {CaseType::Monochromatic_3x5_before150, 0, 19, 0, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CaseLayout::CatalogueId(r.type, r.higher, r.slot), r.shown)
            << static_cast<int>(r.type) << " slot " << r.slot;
}

TEST(CaseLayout, ARangeThatCannotBeOpenedIsNamed) {
    struct Row {
        CaseType type;
        int lower, higher;
        const char* problem;  // nullptr: fine
    };
    // A range must have the type's exact length, lie within the owned flags, and show only ids
    // that the catalogue has. In the last row slot 144 still shows 154, the final id, so 145 is
    // the first to fail and the one named.
    const Row rows[] = {
        {CaseType::Classic, 0, 9, nullptr},
        {CaseType::Mega, 53, 72, nullptr},
        {CaseType::Monochromatic_3x5_after150_before160, 125, 134, nullptr},
        {CaseType::Classic, 0, 5, "HigherID 5 is not LowerID 0 + 9"},
        {CaseType::Mega, 53, 62, "HigherID 62 is not LowerID 53 + 19"},
        {CaseType::Classic, 150, 159, "slots 150 to 159 reach outside the 155 slots"},
        {CaseType::Classic, -3, 6, "slots -3 to 6 reach outside the 155 slots"},
        {CaseType::Monochromatic_3x5, 140, 149,
         "slot 145 shows brawler 155, outside the 155 of the catalogue"},
    };
    for (const Row& r : rows) {
        const auto problem = CaseLayout::RangeProblem(r.type, r.lower, r.higher, 155, 155);
        if (r.problem == nullptr) {
            // The streamed `*problem` is evaluated only when the expectation fails, which is when
            // there is a value to read.
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem) << r.problem;
            EXPECT_EQ(*problem, r.problem);
        }
    }
}

// Slots outside the owned flags or not reached by the draw never count as free, so re-drawing
// until a free slot comes up always ends.
TEST(CaseLayout, OnlySlotsTheDrawReachesAndThatExistCountAsFree) {
    const CaseLayout mega = CaseLayout::Of(CaseType::Mega, CaseChances{});
    // Flags are indexed by slot, not by offset, and true means owned. With a first slot of 10, a
    // Mega covers slots 10 to 29.
    std::vector<bool> owned(40, true);
    EXPECT_FALSE(mega.AnyFree(10, owned));
    owned[10] = false;  // offset 0: the rarest legendary
    EXPECT_TRUE(mega.AnyFree(10, owned));
    EXPECT_TRUE(mega.IsFree(10, 0, owned));
    EXPECT_FALSE(mega.IsFree(10, 1, owned));
    // Past the flags: slots 35 to 54 reach beyond 40.
    owned.assign(40, true);
    EXPECT_FALSE(mega.AnyFree(35, owned));
    owned[39] = false;
    // Slot 39 is offset 4 of this range and the last flag that exists, so a range that is partly
    // outside still counts what lies inside.
    EXPECT_TRUE(mega.AnyFree(35, owned));
    // A free slot outside the ten a classic case draws from does not count.
    const CaseLayout classic = CaseLayout::Of(CaseType::Classic, CaseChances{});
    owned.assign(40, true);
    owned[20] = false;
    EXPECT_FALSE(classic.AnyFree(10, owned));
    // A negative first slot must not index the flags; slots 0 to 4 of this range exist but are
    // owned.
    EXPECT_FALSE(classic.AnyFree(-5, owned));
}

TEST(CaseOdds, FollowTheDropChanceTheLayoutAndTheCollection) {
    struct Row {
        const char* name;
        CaseType type;
        int price;
        std::vector<int> ownedOffsets;
        int drop;
        // Percent of all openings, not of brawler drops. Index 0 stays zero; 1 to 4 are default,
        // epic, legendary and monochromatic.
        std::array<double, 5> rarity;  // by rarity value
        double gems;
    };
    // A drop value of 20 means 21 rolls in 100 give a brawler, as 0 to 20 all count, leaving 79
    // for gems. A Classic default is then 74 * 0.21 = 15.54 percent. At 99 every roll gives a
    // brawler, a price of 0 does the same, and with every slot owned only gems remain.
    const Row rows[] = {
        {"new classic", CaseType::Classic, 25, {}, 20, {0, 15.54, 4.2, 1.26, 0}, 79},
        {"new monochromatic", CaseType::Monochromatic, 45, {}, 20, {0, 15.54, 4.2, 0.84, 0.42}, 79},
        {"free classic", CaseType::Classic, 0, {}, 20, {0, 74, 20, 6, 0}, 0},
        {"debug drop chance", CaseType::Classic, 25, {}, 99, {0, 74, 20, 6, 0}, 0},
        // Only the rarest offset of a Mega left: every brawler that drops is that one.
        {"mega, offset 0 free",
         CaseType::Mega,
         70,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         20,
         {0, 0, 0, 21, 0},
         79},
        {"all owned", CaseType::Classic, 25, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, {0, 0, 0, 0, 0}, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The case starts at slot 20, so offset o is flag 20 + o, and 60 flags leave room for all
        // twenty Mega slots.
        std::vector<bool> owned(60, false);
        for (int o : r.ownedOffsets) owned[static_cast<size_t>(20 + o)] = true;
        CaseChances chances;
        chances.drop = r.drop;
        const CaseOdds odds = CaseOdds::Of(r.type, r.price, 20, owned, chances);
        // Gems and rarities together must cover every outcome, so no share may be lost when owned
        // slots are left out.
        double total = odds.gems;
        for (size_t i = 0; i < r.rarity.size(); ++i) {
            EXPECT_NEAR(odds.rarity[i], r.rarity[i], 1e-9) << "rarity " << i;
            total += odds.rarity[i];
        }
        EXPECT_NEAR(odds.gems, r.gems, 1e-9);
        EXPECT_NEAR(total, 100.0, 1e-9);
    }
}

}  // namespace
}  // namespace Assets::Scripts::Case
