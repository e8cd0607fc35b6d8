// The long-lived services under every scene: made once whichever scene comes first, reachable
// through accessors that say when one is missing, and a profile that any scene can credit.
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/GameServices.h"
#include "game/core/SceneTransitionManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

class ServicesTest : public ::testing::Test, public core_test::TestWorld {
protected:
    void Start(const char* scene) {
        RegisterGameScenes(engine().Scenes());
        ASSERT_TRUE(engine().Scenes().LoadNow(scene));
        ASSERT_TRUE(engine().RunUntil(
            [] { return DataService::Instance() && DataService::Instance()->IsLoaded(); }, 600));
    }
    // How many of each service are loaded.
    static std::string Census() {
        int core = 0, data = 0, analytics = 0, transitions = 0;
        zv::Engine::Current().ForEachComponent([&](zv::Component& c) {
            core += dynamic_cast<GameCore*>(&c) != nullptr;
            data += dynamic_cast<DataService*>(&c) != nullptr;
            analytics += dynamic_cast<AnalyticsService*>(&c) != nullptr;
            transitions += dynamic_cast<SceneTransitionManager*>(&c) != nullptr;
        });
        return std::to_string(core) + std::to_string(data) + std::to_string(analytics) +
               std::to_string(transitions);
    }
};

TEST_F(ServicesTest, ANonMenuSceneStartedOnItsOwnCreditsTheProfile) {
    Start("Gallery");
    EXPECT_EQ(Census(), "1111");
    DataService* profile = Profile("ServicesTest");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->_brawlersCount, 155);
    profile->AddCoins(40);
    PauseAndSettle();

    StartEngine();  // the next run, this time from the loading scene
    Start("LoadScene");
    EXPECT_EQ(DataService::Instance()->Coins(), 40);
}

TEST_F(ServicesTest, EachServiceIsMadeOnceWhateverTheScenesAndTheirOrder) {
    Start("Boot");
    const GameCore* core = GameCore::Instance();
    for (const char* scene : {"Startup", "SampleScene", "Gallery", "SampleScene"}) {
        SCOPED_TRACE(scene);
        zv::SceneManager::LoadScene(scene);
        engine().RunFrames(2);
        EXPECT_EQ(Census(), "1111");
        EXPECT_EQ(GameCore::Instance(), core);
    }
    // Asked again in one build, before anything has woken.
    StartEngine();
    std::string made;
    engine().Scenes().Register("Twice", [&made](zv::Scene&) {
        EnsureServices();
        EnsureServices();
        made = Census();
    });
    ASSERT_TRUE(engine().Scenes().LoadNow("Twice"));
    EXPECT_EQ(made, "1111");
}

TEST_F(ServicesTest, EachAccessorNamesItsCallerAndTheMissingService) {
    const std::pair<std::function<const void*()>, const char*> accessors[] = {
        {[] { return Profile("Menu::Buy"); }, "[Menu::Buy] No DataService"},
        {[] { return Core("Menu::Buy"); }, "[Menu::Buy] No GameCore"},
        {[] { return Analytics("Menu::Buy"); }, "[Menu::Buy] No AnalyticsService"},
        {[] { return Transitions("Menu::Buy"); }, "[Menu::Buy] No SceneTransitionManager"},
    };
    for (const auto& [access, logged] : accessors) {
        zv::LogCapture log;
        EXPECT_EQ(access(), nullptr);
        EXPECT_TRUE(log.Contains(zv::LogLevel::Error, logged)) << logged;
    }
}

}  // namespace
}  // namespace game
