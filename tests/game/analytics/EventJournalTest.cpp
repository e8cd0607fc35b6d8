/*
 * Fills a journal past a small size cap and checks what is left on disk. Lines go to the current
 * file, which becomes the single previous file when the cap would be passed, so only the newest
 * events remain across the two.
 */
#include "game/analytics/EventJournal.h"

#include "engine/core/Engine.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace game::analytics {
namespace {

// Parsing throws on a broken line, so one cut in half by the rotation would fail the test.
std::vector<std::string> Events(const std::filesystem::path& file) {
    std::istringstream lines(zv::FileSystem::ReadAllText(file));
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line).at("event"));
    return out;
}

TEST(EventJournal, RotatesIntoOnePreviousGenerationAtItsCap) {
    zv::test::TempDir dir;
    zv::Engine engine(zv::EngineConfig{.seed = 1, .dataDir = dir.path()});
    const std::uintmax_t cap = 400;
    EventJournal journal(dir.path() / "analytics" / "events.jsonl", "session-1", cap);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(journal.LogEvent("event_" + std::to_string(i)));

    EXPECT_EQ(journal.PreviousFile().filename(), "events.1.jsonl");
    // file_size throws for a missing file, so these two checks also show that a rotation took
    // place.
    EXPECT_LE(std::filesystem::file_size(journal.File()), cap);
    EXPECT_LE(std::filesystem::file_size(journal.PreviousFile()), cap);
    std::vector<std::string> kept = Events(journal.PreviousFile());
    const std::vector<std::string> current = Events(journal.File());
    kept.insert(kept.end(), current.begin(), current.end());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "event_19");
    // The two generations hold the newest events, consecutive and in order.
    const int first = 20 - static_cast<int>(kept.size());
    // If seven events were kept, the first must be number 13 and the list must run to 19 without a
    // gap.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], "event_" + std::to_string(first + int(i)));
}

}  // namespace
}  // namespace game::analytics
