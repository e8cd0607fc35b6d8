// The long-lived services under every scene: made once whichever scene comes first, reachable
// through accessors that say when one is missing, and a profile that any scene can credit.
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/GameServices.h"
#include "game/core/SceneTransitionManager.h"
#include "tests/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

class ServicesTest : public test::PlayTest {
protected:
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
    Load("Gallery");
    EXPECT_EQ(Census(), "1111");
    DataService* profile = Profile("ServicesTest");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->_brawlersCount, 155);
    profile->AddCoins(40);
    PauseAndSettle();

    Restart();  // the next run, this time from the main scene
    Load("SampleScene");
    EXPECT_EQ(DataService::Instance()->Coins(), 40);
}

TEST_F(ServicesTest, EachServiceIsMadeOnceWhateverTheScenesAndTheirOrder) {
    Load("Gallery");
    const GameCore* core = GameCore::Instance();
    for (const char* scene : {"SampleScene", "Startup", "GalleryArt", "SampleScene"}) {
        SCOPED_TRACE(scene);
        zv::SceneManager::LoadScene(scene);
        engine().RunFrames(2);
        EXPECT_EQ(Census(), "1111");
        EXPECT_EQ(GameCore::Instance(), core);
    }
    // The boot chain leads to the main scene, where they are made.
    Restart();
    ASSERT_TRUE(engine().Scenes().LoadNow("Startup"));
    EXPECT_EQ(Census(), "0000");
    // Asked again in one build, before anything has woken.
    Restart();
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
