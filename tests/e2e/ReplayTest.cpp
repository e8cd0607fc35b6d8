// A headless run repeats exactly: the same script, seed, start time and files, run twice at once
// beside a CPU-heavy load, leave the same output and dumps, screenshots, save files, preference
// values and analytics journal, byte for byte (the journal's times aside).
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zv::test::ReadBytes;

const fs::path kSource = ZV_SOURCE_DIR;
const fs::path kScript = kSource / "tests/e2e/replay_under_load.zvs";

// Where two texts part, with a little of each from there.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const size_t from = at >= 80 ? at - 80 : 0;
    return "at byte " + std::to_string(at) + ":\n" + a.substr(from, 240) + "\n----\n" + b.substr(from, 240);
}

// One run of the script in a folder of its own, started at once; Wait() gives its exit status.
class ScriptRun {
public:
    explicit ScriptRun(const fs::path& folder) : folder_(folder), process_(Start(folder)) {}
    int Wait() { return process_.Wait(); }

    // What the run left, by name.
    std::vector<std::pair<std::string, std::string>> Traces() const {
        const std::regex unstable(R"re("time":"[^"]*")re");
        return {
            {"output and dumps", ReadBytes(folder_ / "out.txt")},
            {"menu.png", ReadBytes(folder_ / "menu.png")},
            {"collection.png", ReadBytes(folder_ / "collection.png")},
            {"game_user_data.json", ReadBytes(folder_ / "data/game_user_data.json")},
            {"game_system_data.json", ReadBytes(folder_ / "data/game_system_data.json")},
            {"preferences", zv::test::TableRows(folder_ / "data/prefs.sqlite3")},
            {"analytics journal",
             std::regex_replace(ReadBytes(folder_ / "data/analytics/events.jsonl"), unstable, "\"time\":…")},
        };
    }

private:
    static zv::test::GameProcess Start(const fs::path& folder) {
        fs::copy(kSource / "tests/e2e/data/registered", folder / "data", fs::copy_options::recursive);
        return zv::test::GameProcess(
            folder, {ZV_GAME_BINARY, "--headless", "--data-dir", (folder / "data").string(), "--seed", "7",
                     "--now", "2024-05-01T12:00:00", "--script", kScript.string()});
    }

    fs::path folder_;
    zv::test::GameProcess process_;
};

TEST(Replay, TwoRunsAtOnceUnderLoadLeaveTheSameTraces) {
    const zv::test::TempDir work;
    fs::create_directories(work / "a");
    fs::create_directories(work / "b");
    std::vector<std::pair<std::string, std::string>> first, second;
    {
        const zv::test::CpuLoad load(1);  // every core but one
        ScriptRun a(work / "a");
        ScriptRun b(work / "b");
        ASSERT_EQ(a.Wait(), 0) << ReadBytes(work / "a/out.txt");
        ASSERT_EQ(b.Wait(), 0) << ReadBytes(work / "b/out.txt");
        first = a.Traces();
        second = b.Traces();
    }
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].second.empty()) << first[i].first << " is missing";
        EXPECT_TRUE(first[i].second == second[i].second)
            << first[i].first << " differs " << FirstDifference(first[i].second, second[i].second);
    }
}

}  // namespace
