/*
 * Runs the readers of the loading screens' content on the shipped files, then on a temporary
 * folder whose files are first absent and then malformed. Problems come back as an empty result
 * and an error in the log, so each test starts a log capture before it reads. Tips are accepted or
 * refused as a whole list, while backgrounds are judged one by one.
 */
#include "game/scenes/LoadingContent.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LoadingContent, ReadsTheShippedTipsDisclaimerAndBackgrounds) {
    zv::LogCapture log;
    EXPECT_GE(LoadingContent::Tips().size(), 10u);
    const Disclaimer disclaimer = LoadingContent::ReadDisclaimer();
    EXPECT_EQ(disclaimer.title, "Внимание!");
    EXPECT_FALSE(disclaimer.text.empty());
    const auto backgrounds = LoadingContent::Backgrounds();
    ASSERT_GE(backgrounds.size(), 5u);
    EXPECT_EQ(backgrounds[0].name, "purple_sunset");
    EXPECT_EQ(backgrounds[0].top, zv::Color::Hex(0x6A3FD0));
    // The tag is left unclosed on purpose of matching, so an error from any of the three readers
    // counts.
    EXPECT_FALSE(log.Contains(zv::LogLevel::Error, "[LoadingContent"));
}

TEST(LoadingContent, UnreadableFilesGiveNothingAndBadEntriesAreSkipped) {
    zv::test::TempDir assets;
    zv::LogCapture log;
    // The folder is still empty here: this is the missing file, and it has to come before the
    // writes below.
    EXPECT_TRUE(LoadingContent::Tips(assets.path()).empty());
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[LoadingContent::Tips] Could not read"));

    zv::FileSystem::WriteAllTextAtomic(assets / "loading_tips.json", R"({"tips": ["один", 2]})");
    zv::FileSystem::WriteAllTextAtomic(assets / "disclaimer.json", "[1, 2");
    zv::FileSystem::WriteAllTextAtomic(assets / "loading_screens.json", R"({"backgrounds": [
        {"name": "good", "top": "#112233", "bottom": "#445566", "pattern": "dots"},
        {"name": "bad colour", "top": "112233", "bottom": "#445566", "pattern": "dots"},
        {"name": "bad pattern", "top": "#112233", "bottom": "#445566", "pattern": "plaid"},
        {"name": 5, "top": "#112233", "bottom": "#445566", "pattern": "dots"},
        "not an object"]})");
    EXPECT_TRUE(LoadingContent::Tips(assets.path()).empty()) << "a malformed list is refused whole";
    EXPECT_TRUE(LoadingContent::ReadDisclaimer(assets.path()).text.empty());
    const auto backgrounds = LoadingContent::Backgrounds(assets.path());
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].name, "good");
    // Five entries, one kept: the colour without its #, the unknown pattern, the numeric name and
    // the bare string make four.
    EXPECT_EQ(log.Count("[LoadingContent::Backgrounds] Skipped a malformed background"), 4u);
}

}  // namespace
}  // namespace game
