/*
 * Follows analytics events from activation to the journal. Activation configures the collector and
 * marks analytics as ready; the service, added to a scene object, then sends its initialisation
 * event after a delay. An event sent through the service lands in a list kept for the run and as
 * one JSON line in the data folder. Tests build an engine over a temporary folder, and reusing
 * that folder with a new engine stands for another launch. ZV_ANALYTICS_URL is cleared first so
 * that a value set on the machine cannot change the outcome.
 */
#include "game/analytics/AnalyticsService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsActivator.h"
#include "game/analytics/AnalyticsBackends.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace Assets::Scripts::Services {
namespace {

using game::analytics::AnalyticsBackends;
using ::Services::PlatformSpecific::Android::AnalyticsActivator;

constexpr const char* kInitEvent = "zvcollector_initialize";

// Counts exact matches in this run's list, so the tests can tell an event sent once from one sent
// twice.
long CountOf(const std::string& name) {
    const auto& sent = AnalyticsService::EventsSentThisRun();
    return std::count(sent.begin(), sent.end(), name);
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("ZV_ANALYTICS_URL");
        // Every load of this scene makes another service object, which is how the duplicate in the
        // reload test comes about.
        engine.Scenes().Register("SampleScene", [](zv::Scene&) {
            zv::GameObject::Create("Services")->AddComponent<AnalyticsService>();
        });
    }

    // The folder is declared before the engine, so it is destroyed after it and still exists while
    // the engine shuts down.
    zv::test::TempDir dir;
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = dir.path()}};
};

TEST(AnalyticsActivator, LaterLaunchesCountAsUpdates) {
    ::unsetenv("ZV_ANALYTICS_URL");
    zv::test::TempDir dir;
    // Each pass is one launch: the engine ends with the pass while the folder, and the preferences
    // in it, stay. Only the first launch finds no earlier mark, hence false, true, true.
    for (const bool expectUpdate : {false, true, true}) {
        zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = dir.path()}};
        // Readiness belongs to a single run, so it must be false again for each new engine
        // although an earlier launch activated analytics.
        EXPECT_FALSE(AnalyticsActivator::isAnalyticsReadyToUse());
        AnalyticsActivator::Activate();
        EXPECT_TRUE(AnalyticsActivator::isAnalyticsReadyToUse());
        EXPECT_EQ(zv::Prefs::GetInt("HasBeenLaunchedBefore"), 1);
        const auto& configuration = AnalyticsBackends::Get().Collector().Configuration();
        EXPECT_EQ(configuration.handleFirstActivationAsUpdate, expectUpdate);
        EXPECT_EQ(configuration.applicationKey, "6f1c2a9e-3b7d-4e58-9a0c-2d4b8e7f1a35");
    }
}

TEST_F(AnalyticsServiceTest, OneServiceSendsTheInitialisationEventOnceTwoSecondsAfterWaking) {
    AnalyticsActivator::Activate();
    engine.Scenes().LoadNow("SampleScene");
    AnalyticsService* service = AnalyticsService::Instance();
    ASSERT_NE(service, nullptr);
    // The two runs bracket the delay: nothing yet at 1.9 seconds, exactly one event by 2.1.
    engine.RunSeconds(1.9);
    EXPECT_EQ(CountOf(kInitEvent), 0);
    engine.RunSeconds(0.2);
    EXPECT_EQ(CountOf(kInitEvent), 1);

    zv::SceneManager::LoadScene("SampleScene");  // the main scene again: its copy destroys itself
    // Three seconds is longer than the delay, so a second service that survived the reload would
    // have sent its own event by now.
    engine.RunSeconds(3.0);
    EXPECT_EQ(AnalyticsService::Instance(), service);
    EXPECT_EQ(CountOf(kInitEvent), 1);
    int services = 0;
    // The instance pointer alone would not reveal a leftover copy, so the live components are
    // counted by type.
    engine.ForEachComponent(
        [&](zv::Component& c) { services += dynamic_cast<AnalyticsService*>(&c) != nullptr; });
    EXPECT_EQ(services, 1);
}

TEST_F(AnalyticsServiceTest, WithoutActivationThereIsNoInitialisationEvent) {
    engine.Scenes().LoadNow("SampleScene");
    // The wait goes well past the two seconds, so the absence of the event comes from the missing
    // activation and not from checking too early.
    engine.RunSeconds(3.0);
    EXPECT_EQ(CountOf(kInitEvent), 0);
}

TEST_F(AnalyticsServiceTest, EventsGoToTheJournalUnchanged) {
    engine.Scenes().LoadNow("SampleScene");
    AnalyticsService::Instance()->SendEventAnalytics("Zorbjump_time: 1 minutes");
    AnalyticsService::Instance()->SendEventAnalytics("shop_first");
    EXPECT_EQ(AnalyticsService::EventsSentThisRun(),
              (std::vector<std::string>{"Zorbjump_time: 1 minutes", "shop_first"}));

    std::istringstream lines(zv::FileSystem::ReadAllText(dir.path() / "analytics" / "events.jsonl"));
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        names.push_back(entry.at("event"));
        EXPECT_EQ(entry.at("session"), AnalyticsBackends::Get().SessionId());
        // The time comes from the clock and cannot be compared exactly, so only its UTC ending is
        // checked.
        EXPECT_TRUE(entry.at("time").get<std::string>().ends_with("Z"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Zorbjump_time: 1 minutes", "shop_first"}));
}

// The journal of a run without its times, and the session id it carries.
std::vector<nlohmann::json> JournalWithoutTimes(const std::filesystem::path& dir) {
    std::istringstream lines(zv::FileSystem::ReadAllText(dir / "analytics" / "events.jsonl"));
    std::vector<nlohmann::json> entries;
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json entry = nlohmann::json::parse(line);
        // The time differs between runs even with equal seeds and would spoil the comparison.
        entry.erase("time");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Two runs with the same seed write the same journal; draws the game made before the service
// started do not change the session id, and another seed gives another one.
TEST(AnalyticsSession, SeededRunsWriteIdenticalJournals) {
    ::unsetenv("ZV_ANALYTICS_URL");
    std::vector<std::vector<nlohmann::json>> journals;
    // The first two runs share seed 7 but differ in earlier draws, 0 against 5; the third changes
    // only the seed.
    for (const auto& [seed, drawsFirst] : {std::pair{7u, 0}, {7u, 5}, {8u, 0}}) {
        zv::test::TempDir dir;
        zv::Engine engine{zv::EngineConfig{.seed = seed, .dataDir = dir.path()}};
        for (int i = 0; i < drawsFirst; ++i) zv::Random::Range(0, 100);
        zv::GameObject::Create("Services")->AddComponent<AnalyticsService>();
        AnalyticsService::Instance()->SendEventAnalytics("button_play");
        AnalyticsService::Instance()->SendEventAnalytics("Zorbjump_play");
        engine.RequestQuit();
        engine.RunFrames(1);
        journals.push_back(JournalWithoutTimes(dir.path()));
    }
    // This guards the indexing below and makes sure the equality is not between two empty
    // journals.
    ASSERT_EQ(journals[0].size(), 2u);
    EXPECT_EQ(journals[0], journals[1]);
    EXPECT_NE(journals[0][0].at("session"), journals[2][0].at("session"));
}

}  // namespace
}  // namespace Assets::Scripts::Services
