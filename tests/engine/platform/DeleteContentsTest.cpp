/*
 * Checks on a real temporary folder that deleting contents and clearing the cache remove
 * everything they can, stay inside the folder and report what is left. The tests build a tree,
 * with links or an undeletable file in it, run the deletion and then look at the disk as well as
 * the result. DeleteContents returns its failures as a list, while ClearCache reduces them to a
 * bool and a logged warning.
 */
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Caching.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::Present;
using test::Touch;

TEST(DeleteContents, EmptiesTheFolderWithoutFollowingLinksOut) {
    test::TempDir dir;
    const fs::path folder = dir / "cache";
    const fs::path outside = dir / "outside";
    Touch(folder / "a.txt");
    Touch(folder / "sub" / "deeper" / "b.bin");
    Touch(outside / "precious.txt");
    fs::create_directory_symlink(outside, folder / "link_to_folder");
    fs::create_symlink(outside / "precious.txt", folder / "sub" / "link_to_file");
    // This link's target does not exist, so a deletion that asks whether the target exists would
    // overlook it and leave the folder non-empty.
    fs::create_symlink(dir / "missing", folder / "dangling");

    EXPECT_TRUE(FileSystem::DeleteContents(folder).empty());
    // Only the contents go; the folder itself stays.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::exists(outside / "precious.txt")) << "a link was followed out of the folder";
    // A folder that isn't there has nothing to delete and counts as success.
    EXPECT_TRUE(FileSystem::DeleteContents(dir / "no_such_folder").empty());
}

TEST(DeleteContents, AnEntryThatCannotGoIsLeftAndTheRestStillGoes) {
    test::TempDir dir;
    const fs::path folder = dir / "cache";
    // Siblings on both levels, so some come after the locked entry in the folders' order.
    for (int i = 0; i < 8; ++i) {
        Touch(folder / ("file" + std::to_string(i)));
        Touch(folder / "sub" / ("file" + std::to_string(i)));
    }
    test::UndeletableFile kept(folder / "sub" / "locked" / "kept.txt");
    // Some systems or users can delete the file regardless, and then there is no failure to
    // observe.
    if (!kept.locked()) GTEST_SKIP() << "no way to make a file undeletable here";

    const std::vector<DeleteFailure> left = FileSystem::DeleteContents(folder);
    ASSERT_EQ(left.size(), 1u) << "only the entry itself is reported, not the folders that keep it";
    EXPECT_EQ(left[0].path, folder / "sub" / "locked" / "kept.txt");
    EXPECT_FALSE(left[0].reason.empty());
    EXPECT_TRUE(Present(folder / "sub" / "locked" / "kept.txt"));
    // Folders on the way to the kept file must remain, so only regular files are counted: all
    // eight on each level have to be gone.
    for (const fs::path& p : {folder, folder / "sub"}) {
        int files = 0;
        for (const auto& e : fs::directory_iterator(p)) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 0) << p;
    }
}

TEST(Caching, ClearCacheDeletesTheFolderAndReportsWhatItCouldNot) {
    test::TempDir dir;
    Engine engine(EngineConfig{.dataDir = dir.path()});
    const fs::path cache = Caching::CachePath();
    EXPECT_EQ(cache, dir / "content_cache");
    EXPECT_TRUE(Caching::ClearCache()) << "nothing to clear is no failure";
    Touch(cache / "bundle" / "data.bin");
    EXPECT_TRUE(Caching::ClearCache());
    // Here the cache folder goes too, unlike with DeleteContents.
    EXPECT_FALSE(Present(cache));

    test::UndeletableFile kept(cache / "locked" / "kept.bin");
    if (!kept.locked()) GTEST_SKIP() << "no way to make a file undeletable here";
    LogCapture log;
    EXPECT_FALSE(Caching::ClearCache());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Caching::ClearCache] Could not delete"));
    EXPECT_TRUE(Present(cache / "locked" / "kept.bin"));
}

}  // namespace
}  // namespace zv
