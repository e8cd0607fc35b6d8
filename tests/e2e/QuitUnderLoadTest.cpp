// A quit never loses what was granted, however busy the machine: runs of the game (in a window and
// headless, several at once) quit right after a change and a grant while busy threads take every
// core, and each leaves both in its files, with nothing abandoned (and, in the sanitizer build,
// nothing leaked).
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zv::test::ReadBytes;

const fs::path kSource = ZV_SOURCE_DIR;
constexpr int kRunsAtOnce = 3;

// Sets environment variables for the runs started while it lives, then puts back what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<std::string, std::string>> values) {
        for (auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(QuitUnderLoad, EveryRunWritesWhatItWasGivenBeforeItQuits) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    const Case cases[] = {
        // A real window on SDL's dummy driver, drawn in software: no GPU driver is loaded (the
        // offscreen driver would load one, whose libraries leak in the sanitizer build).
        {"window",
         {"--scene", "SampleScene"},
         {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_RENDER_DRIVER", "software"}}},
        {"headless", {"--headless", "--scene", "SampleScene"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment environment(c.environment);
        const zv::test::TempDir work;
        std::vector<fs::path> folders;
        {
            const zv::test::CpuLoad load;
            std::vector<std::unique_ptr<zv::test::GameProcess>> runs;
            for (int i = 0; i < kRunsAtOnce; ++i) {
                const fs::path folder = work / std::to_string(i);
                fs::create_directories(folder);
                fs::copy(kSource / "tests/e2e/data/registered", folder / "data", fs::copy_options::recursive);
                std::vector<std::string> args = {ZV_GAME_BINARY, "--data-dir", (folder / "data").string(),
                                                 "--script",
                                                 (kSource / "tests/e2e/quit_under_load.zvs").string()};
                args.insert(args.end(), c.args.begin(), c.args.end());
                runs.push_back(std::make_unique<zv::test::GameProcess>(folder, args));
                folders.push_back(folder);
            }
            for (auto& run : runs) EXPECT_EQ(run->Wait(), 0) << run->Output();
        }
        for (const fs::path& folder : folders) {
            const std::string output = ReadBytes(folder / "out.txt");
            EXPECT_EQ(output.find("did not finish"), std::string::npos) << output;
            const std::string profile = ReadBytes(folder / "data/game_user_data.json");
            EXPECT_TRUE(std::regex_search(profile, std::regex(R"("SelectedAvatar": 3\b)"))) << profile;
            EXPECT_TRUE(std::regex_search(profile, std::regex(R"("BrawlersArray": \[\s*(\w+,\s*){5}true)")))
                << profile;
            EXPECT_NE(zv::test::TableRows(folder / "data/prefs.sqlite3").find("QuitMarker|"),
                      std::string::npos);
        }
    }
}

}  // namespace
