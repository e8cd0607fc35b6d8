// A headless run repeats exactly: the same script, seed, start time and files, run twice at once
// beside a CPU-heavy load, leave the same output and dumps, screenshots, save files, preference
// values and analytics journal, byte for byte (the journal's times aside).
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZV_SOURCE_DIR;
const fs::path kScript = kSource / "tests/e2e/replay_under_load.zvs";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every row of every table, in key order: the values the preference store holds, whatever the
// file's pages look like.
std::string TableRows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + file.string();
    }
    std::vector<std::string> tables;
    auto collect = [](void* out, int, char** values, char**) {
        auto* list = static_cast<std::vector<std::string>*>(out);
        list->emplace_back(values[0] != nullptr ? values[0] : "NULL");
        return 0;
    };
    sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", collect, &tables,
                 nullptr);
    for (const std::string& table : tables) {
        std::vector<std::string> lines;
        auto line = [](void* out, int n, char** values, char**) {
            std::string text;
            for (int i = 0; i < n; ++i) text += std::string(values[i] != nullptr ? values[i] : "NULL") + "|";
            static_cast<std::vector<std::string>*>(out)->push_back(text);
            return 0;
        };
        sqlite3_exec(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1").c_str(), line, &lines, nullptr);
        rows += table + ":\n";
        for (const std::string& l : lines) rows += l + "\n";
    }
    sqlite3_close(db);
    return rows;
}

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
    explicit ScriptRun(const fs::path& folder) : folder_(folder) {}
    int Wait() { return game_.Wait(); }

    // What the run left, by name.
    std::vector<std::pair<std::string, std::string>> Traces() const {
        const std::regex unstable(R"re("time":"[^"]*")re");
        return {
            {"output and dumps", ReadBytes(folder_ / "out.txt")},
            {"menu.png", ReadBytes(folder_ / "menu.png")},
            {"collection.png", ReadBytes(folder_ / "collection.png")},
            {"game_user_data.json", ReadBytes(folder_ / "data/game_user_data.json")},
            {"game_system_data.json", ReadBytes(folder_ / "data/game_system_data.json")},
            {"preferences", TableRows(folder_ / "data/prefs.sqlite3")},
            {"analytics journal",
             std::regex_replace(ReadBytes(folder_ / "data/analytics/events.jsonl"), unstable, "\"time\":…")},
        };
    }

private:
    // The folder, with the registered player's files copied in first.
    static const fs::path& Start(const fs::path& folder) {
        fs::copy(kSource / "tests/e2e/data/registered", folder / "data", fs::copy_options::recursive);
        return folder;
    }

    fs::path folder_;
    zv::test::GameProcess game_{Start(folder_),
                                {ZV_GAME_BINARY, "--headless", "--data-dir", (folder_ / "data").string(), "--seed", "7",
                                 "--now", "2024-05-01T12:00:00", "--script", kScript.string()}};
};

// Busy threads on every core but one while the runs go.
class CpuLoad {
public:
    CpuLoad() {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i + 1 < n; ++i)
            threads_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_) x = x * 1.0000001 + 1e-9;
            });
    }
    ~CpuLoad() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::vector<std::thread> threads_;
};

TEST(Replay, TwoRunsAtOnceUnderLoadLeaveTheSameTraces) {
    const zv::test::TempDir work;
    fs::create_directories(work / "a");
    fs::create_directories(work / "b");
    std::vector<std::pair<std::string, std::string>> first, second;
    {
        const CpuLoad load;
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
