// The scenes of the boot chain as their builders make them: the objects the components name as
// fields carry those names, the components are wired, and every text fits its label.
#include "engine/automation/ObjectFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/analytics/MonoAnrChecker.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/CacheManager.h"
#include "game/core/DataService.h"
#include "game/core/LoadingScreen.h"
#include "game/core/StartupController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using zv::ObjectFinder;

class BootChainScenesTest : public ::testing::Test {
protected:
    // Makes a fresh engine on the test's own folder, registers the game's scenes and builds the
    // named one at once, so a test can look at the objects before any frame has run. The seed is
    // fixed to keep runs alike. ASSERT_TRUE leaves only this helper when the load fails: the
    // calling test goes on, which is why tests check what they find before they use it.
    void Open(const char* scene, bool development = false) {
        engine = std::make_unique<zv::Engine>(
            zv::EngineConfig{.development = development, .seed = 1, .dataDir = dir.path()});
        RegisterGameScenes(engine->Scenes());
        ASSERT_TRUE(engine->Scenes().LoadNow(scene));
    }
    // The `true` lets the search reach inactive objects too, which hidden panels need. Gives null
    // both when no object has the name and when the object lacks a T.
    template <typename T>
    T* Find(const char* name) const {
        zv::GameObject* o = ObjectFinder::Find(name, true);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // Each label's text laid out at its size stays inside its rectangle.
    static void ExpectTextsFit(zv::GameObject& root) {
        for (zv::Text* text : root.GetComponentsInChildren<zv::Text>(true)) {
            // Half a unit of slack absorbs rounding in the layout: in a label 300 wide, a text of
            // 300.5 passes and one of 300.6 fails.
            const zv::Vector2 need = text->Layout().size;
            const zv::Vector2 room = text->rectTransform()->size();
            EXPECT_LE(need.x, room.x + 0.5f) << text->name() << ": " << text->text();
            EXPECT_LE(need.y, room.y + 0.5f) << text->name() << ": " << text->text();
        }
    }
    static void ExpectSceneTextsFit() {
        for (const auto& root : zv::SceneManager::GetActiveScene().RootObjects()) ExpectTextsFit(*root);
    }

    // Declared before the engine, so it is destroyed after it: the folder is still there while the
    // engine shuts down.
    zv::test::TempDir dir;
    std::unique_ptr<zv::Engine> engine;
};

TEST_F(BootChainScenesTest, BootChecksTheCacheAndOpensTheStartUp) {
    EXPECT_STREQ(kFirstScene, "Boot");
    Open(kFirstScene);
    // The fields are read before the frame below, because that frame replaces the scene this
    // component belongs to.
    auto* cache = Find<CacheManager>("CacheManager");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->sceneToLoad, "Startup");
    EXPECT_EQ(cache->buildMarker, "20240306_01");
    engine->RunFrames(1);
    EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), "Startup");
}

TEST_F(BootChainScenesTest, StartupIsWiredUnderTheFieldNames) {
    Open("Startup");
    auto* controller = Find<Src::Startup::StartupController>("StartupController");
    ASSERT_NE(controller, nullptr);
    // Comparing a field with what its own name finds proves two things at once: the field is
    // wired, and the object it points to is called after it. Renaming either side alone breaks the
    // match.
    EXPECT_EQ(controller->_bar.Get(), Find<Src::Startup::UI::StartupBar>("_bar"));
    EXPECT_EQ(controller->_loadingScreen.Get(), Find<Src::UIScripts::RandomLoadingScreen>("_loadingScreen"));
    EXPECT_EQ(controller->_disclaimer.Get(), ObjectFinder::Find("_disclaimer", true));
    // Checked before any frame runs, since the first frame brings the disclaimer up.
    EXPECT_FALSE(controller->_disclaimer->activeSelf());
    EXPECT_FLOAT_EQ(controller->_disclaimerTime, 2.5f);
    EXPECT_EQ(controller->audioSources.Get(), Find<zv::AudioSource>("audioSources"));
    // The source must hold a clip yet not start by itself when the scene wakes.
    EXPECT_FALSE(controller->audioSources->playOnAwake());
    ASSERT_NE(controller->audioSources->clip(), nullptr);
    EXPECT_EQ(controller->_bar->_progressSlider.Get(), Find<zv::Slider>("_progressSlider"));
    EXPECT_EQ(controller->_bar->_progressLabel.Get(), Find<zv::Text>("_progressLabel"));
    const auto* screen = controller->_loadingScreen.Get();
    EXPECT_EQ(screen->_currentBackground.Get(), Find<zv::Image>("_currentBackground"));
    EXPECT_EQ(screen->recommendationsText.Get(), Find<zv::Text>("recommendationsText"));
    // Lower bounds, so that pictures and tips can be added without touching the test.
    EXPECT_GE(screen->_backgrounds.size(), 5u);
    EXPECT_GE(screen->recommendations.size(), 10u);
    auto* anr = Find<QuillonSDK::Samples::AnrChecker::Common::MonoAnrChecker>("MonoAnrChecker");
    ASSERT_NE(anr, nullptr);
    EXPECT_EQ(anr->_testAnrButton.Get(), Find<zv::Button>("_testAnrButton"));
    // The button's state is judged only after a frame, once the checker has had its chance to hide
    // it.
    engine->RunFrames(1);
    EXPECT_FALSE(anr->_testAnrButton->gameObject()->activeSelf()) << "only a development run shows it";
}

TEST_F(BootChainScenesTest, TheWatchdogTestButtonShowsInADevelopmentRun) {
    Open("Startup", true);
    engine->RunFrames(1);
    // Without the `true` flag the search passes over inactive objects, so finding the button means
    // it is showing.
    EXPECT_NE(ObjectFinder::Find("_testAnrButton"), nullptr);
}

TEST_F(BootChainScenesTest, EveryTipAndTheDisclaimerFitTheStartUpScreen) {
    Open("Startup");
    engine->RunFrames(1);  // the disclaimer is up
    auto* screen = Find<Src::UIScripts::RandomLoadingScreen>("_loadingScreen");
    ASSERT_NE(screen, nullptr);
    for (const std::string& tip : screen->recommendations) {
        // Every tip goes through the same label, and the whole scene is measured again each time.
        // No frame is needed in between, because the layout is asked for directly. A tip that is
        // too long does not stop the loop, and the failure prints its text.
        screen->recommendationsText->SetText(tip);
        ExpectSceneTextsFit();
    }
}

TEST_F(BootChainScenesTest, LoadSceneShowsTheAttentionPanelFirst) {
    Open("LoadScene");
    auto* screen = Find<LoadingScreen>("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bg.Get(), Find<zv::Image>("bg"));
    EXPECT_EQ(screen->attentionCanvas.Get(), ObjectFinder::Find("attentionCanvas", true));
    EXPECT_EQ(screen->loadingCanvas.Get(), ObjectFinder::Find("loadingCanvas", true));
    // No frame has run, so this is the state the builder leaves: one panel up, the other hidden
    // until later.
    EXPECT_TRUE(screen->attentionCanvas->activeSelf());
    EXPECT_FALSE(screen->loadingCanvas->activeSelf());
    EXPECT_EQ(screen->bar.Get(), Find<zv::Slider>("bar"));
    EXPECT_EQ(screen->procentLoad.Get(), Find<zv::Text>("procentLoad"));
    EXPECT_GE(screen->bgUI.size(), 5u);
    EXPECT_GE(screen->recommendations.size(), 10u);
    ExpectSceneTextsFit();
}

// Each service moves itself to the persistent set as it wakes, so that set shows the order (the
// reminder's card, which shows over every scene, and the menu's portrait painter follow them).
TEST_F(BootChainScenesTest, TheMainSceneWakesItsServicesFirstInOrder) {
    Open("SampleScene");
    std::vector<std::string> persistent;
    for (const auto& root : engine->Scenes().PersistentScene().RootObjects())
        if (root->name() != "ArtPreparer") persistent.push_back(root->name());
    // The whole list is compared, so a service that wakes out of turn, a missing one or an extra
    // persistent object all fail here. ArtPreparer is left out above, so its place is free.
    EXPECT_EQ(persistent,
              (std::vector<std::string>{"GameCore", "DataService", "AnalyticsService",
                                        "SceneTransitionManager", "CustomBrawlerData", "ReminderToast"}));
    auto* data = Assets::Scripts::Services::DataService::Instance();
    ASSERT_NE(data, nullptr);
    // The first check ties the service to the catalogue, the second pins the size itself. With one
    // more brawler in the catalogue both sides of the first become 156 and only the second fails.
    EXPECT_EQ(data->_brawlersCount, Assets::Scripts::BrawlerCatalogue::Get().Count());
    EXPECT_EQ(data->_brawlersCount, 155);
    EXPECT_NE(ObjectFinder::Find("mainMenu"), nullptr) << "the main menu over the services";
}

}  // namespace
}  // namespace game
