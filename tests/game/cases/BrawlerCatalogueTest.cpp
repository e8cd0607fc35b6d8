/*
 * Checks the brawler catalogue in two ways: the shipped one, reached through Get, must hold ids 0
 * to 154 with known entries, and small broken files given to Load must be refused with an
 * exception that says why.
 */
#include "game/cases/BrawlerCatalogue.h"

#include "engine/platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Assets::Scripts {
namespace {

TEST(BrawlerCatalogue, TheShippedCatalogueHasEveryIdInOrder) {
    const BrawlerCatalogue& catalogue = BrawlerCatalogue::Get();
    ASSERT_EQ(catalogue.Count(), 155);
    EXPECT_EQ(catalogue.Find(9)->name, "Амогус");
    EXPECT_EQ(catalogue.Find(9)->rarity, BrawlerRarityType::Default);
    EXPECT_EQ(catalogue.Find(73)->name, "Сусприм");
    // 155 is one past the last id. Find answers ids outside the catalogue with null, so callers
    // can test the result.
    EXPECT_EQ(catalogue.Find(155), nullptr);
    EXPECT_EQ(catalogue.Find(-1), nullptr);
}

TEST(BrawlerCatalogue, MalformedFilesAreRefusedWithTheReason) {
    zv::test::TempDir dir;
    struct Case {
        const char* json;
        const char* reason;
    };
    // In order: ids that start at 1 instead of 0, a rarity name that does not exist, a missing
    // field, and JSON that is never closed.
    const Case cases[] = {
        {R"([{"id":1,"name":"a","description":"b","rarity":"Epic"}])", "without gaps"},
        {R"([{"id":0,"name":"a","description":"b","rarity":"Shiny"}])", "unknown rarity 'Shiny'"},
        {R"([{"id":0,"name":"a","rarity":"Epic"}])", "description"},
        {R"({"id":0)", "parse error"},
    };
    for (const Case& c : cases) {
        zv::FileSystem::WriteAllTextAtomic(dir / "b.json", c.json);
        try {
            BrawlerCatalogue::Load((dir / "b.json").string());
            // Load has to throw; reaching the next line means a malformed file was accepted.
            ADD_FAILURE() << c.json;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Assets::Scripts
