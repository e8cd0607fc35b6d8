/*
 * Runs SceneTransitionManager inside a real engine with two tiny scenes and checks what its
 * asynchronous load does and in what order. The fixture gives the advertising viewer an adapter
 * that writes to a vector, loads the main scene and runs one frame, so each test starts with a
 * live manager. Tests then go through Load, which waits for the manager's own log line, and read
 * the result from the active scene, the captured log and the vector. That vector is shared by the
 * adapter and the tests, so its order shows when an interstitial came relative to other steps.
 */
#include "game/core/SceneTransitionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/advertising/AdvertisingViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Src::Advertising::AdsCallback;
using Src::Advertising::AdsType;

// Always ready; records each interstitial it is asked to show.
class RecordingAdapter : public Src::Advertising::IAdsAdapter {
public:
    // The adapter borrows the vector, which must outlive each call to ShowInterstitial.
    explicit RecordingAdapter(std::vector<std::string>* events) : events_(events) {}
    bool IsSupportAndReady(AdsType) override { return true; }
    // Calls back at once, so initialisation is over before Init returns and no frames have to run
    // for it.
    void Init(AdsCallback callback) override { callback(); }
    void ShowRewarded(AdsCallback, AdsCallback, const std::string&) override {}
    void ShowInterstitial(AdsCallback, const std::string&) override { events_->push_back("interstitial"); }

private:
    std::vector<std::string>* events_;
};

// The main scene holds a manager, as the game's does; "ZorbJump" holds nothing.
class SceneTransitionManagerTest : public ::testing::Test {
protected:
    SceneTransitionManagerTest() {
        engine.Scenes().Register("SampleScene", [](zv::Scene&) {
            zv::GameObject::Create("SceneTransitionManager")->AddComponent<SceneTransitionManager>();
        });
        engine.Scenes().Register("ZorbJump", [](zv::Scene&) {});
        std::vector<std::unique_ptr<Src::Advertising::IAdsAdapter>> adapters;
        adapters.push_back(std::make_unique<RecordingAdapter>(&events));
        // Done again for each test, because the adapter points at this test's own events.
        Src::Advertising::AdvertisingViewer::Instance().Init(std::move(adapters));
        // This load bypasses the manager, so it adds nothing to the counts that decide on
        // interstitials.
        engine.Scenes().LoadNow("SampleScene");
        engine.RunFrames(1);
    }

    // Loads through the manager and runs frames until its log line is written.
    void Load(const std::string& scene, std::function<void()> onLoaded = {}) {
        // The same scene may have been loaded before, so the wait is for one more line than there
        // was; checking that the line exists would end a second wait at once.
        const size_t before = log.Count("Scene Loaded == " + scene);
        SceneTransitionManager::Instance()->LoadSceneAsync(scene, std::move(onLoaded));
        // A failed ASSERT leaves Load but not the test that called it, and ten is the limit given
        // to the wait.
        ASSERT_TRUE(engine.RunUntil([&] { return log.Count("Scene Loaded == " + scene) > before; }, 10))
            << scene;
    }

    int Managers() {
        int n = 0;
        engine.ForEachComponent(
            [&](zv::Component& c) { n += dynamic_cast<SceneTransitionManager*>(&c) ? 1 : 0; });
        return n;
    }

    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::LogCapture log;
    std::vector<std::string> events;
};

TEST_F(SceneTransitionManagerTest, TheFirstManagerSurvivesAndCopiesInAReloadedSceneDestroyThemselves) {
    SceneTransitionManager* first = SceneTransitionManager::Instance();
    ASSERT_NE(first, nullptr);
    Load("SampleScene");
    // Gives the copy made by the reloaded scene one more frame to be gone before the managers are
    // counted.
    engine.RunFrames(1);
    EXPECT_EQ(SceneTransitionManager::Instance(), first);
    EXPECT_EQ(Managers(), 1);
    EXPECT_TRUE(first->gameObject()->scene()->IsPersistent());
}

TEST_F(SceneTransitionManagerTest, TheMainSceneCountsExitsAndEveryOtherSceneCountsRepeats) {
    // In this run the third load of each scene brings an interstitial. SampleScene's third load is
    // row 5 (0 to 1). ZorbJump's third is row 6 (1 to 2) and its sixth is row 9 (2 to 3), so the
    // two scenes count apart and a count starts afresh after a show.
    const struct {
        const char* scene;
        size_t interstitials;  // shown so far
    } loads[] = {{"SampleScene", 0}, {"ZorbJump", 0},   {"SampleScene", 0}, {"ZorbJump", 0},
                 {"SampleScene", 1}, {"ZorbJump", 2},   {"ZorbJump", 2},    {"ZorbJump", 2},
                 {"ZorbJump", 3},    {"SampleScene", 3}};
    for (const auto& l : loads) {
        Load(l.scene);
        EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), l.scene);
        EXPECT_EQ(events.size(), l.interstitials) << "after a load of " << l.scene;
    }
}

TEST_F(SceneTransitionManagerTest, OnLoadedRunsInTheNewSceneBeforeTheInterstitialAndTheLogLine) {
    // Two loads bring the count to the point where the third shows an interstitial; they leave
    // events empty and two log lines behind.
    Load("ZorbJump");
    Load("ZorbJump");
    Load("ZorbJump", [this] {
        events.push_back("loaded in " + zv::SceneManager::GetActiveScene().name());
        // A count of 2 here means the third load has not written its line yet.
        if (log.Count("Scene Loaded == ZorbJump") == 2) events.push_back("before the log line");
    });
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded in ZorbJump", "before the log line", "interstitial"}));
}

TEST_F(SceneTransitionManagerTest, AnUnknownSceneLoadsNothingAndCallsNothing) {
    bool called = false;
    SceneTransitionManager::Instance()->LoadSceneAsync("NoSuchScene", [&] { called = true; });
    engine.RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(log.Contains("Scene Loaded =="));
    EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), "SampleScene");
}

}  // namespace
