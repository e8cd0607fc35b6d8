/*
 * Writes files atomically in a temporary folder and checks what is left on disk. A second write
 * must replace the first whole, a failed read must carry the path and the cause, and a write must
 * clear out temporaries of its own target left by dead processes. Results are read back through
 * the same class or through std::filesystem.
 */
#include "engine/platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace zv {
namespace {

TEST(FileSystem, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    test::TempDir dir;
    // Nothing here creates "sub", so the first write has to make the folder itself.
    const auto file = dir / "sub" / "save.json";
    FileSystem::WriteAllTextAtomic(file, "first");
    FileSystem::WriteAllTextAtomic(file, "second, longer");
    EXPECT_EQ(FileSystem::ReadAllText(file), "second, longer");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / "sub")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
    // A byte order mark, a zero and 0xFF would each come back changed if bytes were treated as
    // text.
    const std::vector<std::uint8_t> bytes{0xEF, 0xBB, 0xBF, 0x00, 0xFF};
    FileSystem::WriteAllBytesAtomic(file, bytes);
    EXPECT_EQ(FileSystem::ReadAllBytes(file), bytes);
}

TEST(FileSystem, FailuresNameThePathAndTheReason) {
    test::TempDir dir;
    try {
        FileSystem::ReadAllText(dir / "missing.json");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
    EXPECT_FALSE(FileSystem::Exists(dir / "missing.json"));
    EXPECT_FALSE(FileSystem::Exists(dir.path()));  // a folder is not a file
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(FileSystem, TemporariesOfKilledWritersAreSweptAwayLiveOnesStay) {
    test::TempDir dir;
    const auto file = dir / "save.json";
    // PIDs are below 2^22 on Linux, so this one belongs to no process.
    const auto stale = dir / "save.json.tmp-99999999-3";
    // The parent process is alive while the test runs, so its temporary must count as still in
    // use.
    const auto live = dir / ("save.json.tmp-" + std::to_string(getppid()) + "-0");
    const auto other = dir / "other.json.tmp-99999999-0";
    for (const auto& p : {stale, live, other}) FileSystem::WriteAllTextAtomic(p, "half");
    FileSystem::WriteAllTextAtomic(file, "whole");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));  // belongs to another file
    EXPECT_EQ(FileSystem::ReadAllText(file), "whole");
}

}  // namespace
}  // namespace zv
