/*
 * Plays the loading screen inside a real engine that keeps its data in a temporary folder. The
 * fixture registers two scenes, and loading "LoadScene" runs Build, which makes the screen with
 * its widgets and stores it in the shared screen pointer, so a test has to load that scene before
 * using the pointer. One test follows the whole sequence by engine time, and two call the random
 * picker directly on the built widgets. The last test loads no scene, because the first-launch
 * flag lives only in the preferences.
 */
#include "game/core/LoadingScreen.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFactory.h"
#include "game/core/RandomLoadingScreen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::shared_ptr<zv::Sprite> Picture(const std::string& name) {
    return zv::Sprite::Create(zv::Texture::FromPixels(1, 1, {255, 255, 255, 255}), name);
}

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        // An empty scene is enough here, since the timing test only compares the active scene's
        // name.
        engine.Scenes().Register("SampleScene", [](zv::Scene&) {});
        engine.Scenes().Register("LoadScene", [this](zv::Scene&) { Build(); });
    }
    void Build() {
        const zv::UiFactory ui;
        zv::Transform* canvas = ui.CreateCanvas("Canvas")->transform();
        screen = zv::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
        screen->bg = ui.CreateImage(canvas, "bg", zv::Color::White());
        for (const char* name : {"a", "b", "c", "d"}) screen->bgUI.push_back(Picture(name));
        screen->recommendationsText = ui.CreateText(canvas, "recommendationsText", "");
        screen->recommendations = {"1", "2", "3", "4", "5"};
        screen->attentionCanvas = ui.CreateCanvas("attentionCanvas", 1);
        screen->loadingCanvas = ui.CreateCanvas("loadingCanvas", 1);
        screen->loadingCanvas->SetActive(false);
        auto* sound = zv::GameObject::Create("audioSources")->AddComponent<zv::AudioSource>();
        // The timing test expects exactly one entry in the play history, so the source must not
        // start by itself. The clip is 800 silent samples at 8000 per second, or 0.1 s.
        sound->SetPlayOnAwake(false);
        sound->SetClip(zv::AudioClip::FromFloat("loading", 8000, 1, std::vector<float>(800, 0.0f)));
        screen->audioSources = sound;
    }

    // Declared before the engine, so the folder exists when its path is taken and is destroyed
    // after the engine.
    zv::test::TempDir dir;
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = dir.path()}};
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, AttentionForThreeSecondsThenTheLoadingPanelTheSoundAndTheMainScene) {
    engine.Scenes().LoadNow("LoadScene");
    engine.RunFrames(1);
    EXPECT_NE(screen->bg->sprite(), nullptr);
    EXPECT_NE(screen->recommendationsText->text(), "");
    const double attentionEnds = LoadingScreen::kAttentionSeconds;
    // Stops 0.05 s early so that the frame that swaps the canvases stays outside these checks.
    while (zv::Time::time() < attentionEnds - 0.05) {
        ASSERT_TRUE(screen->attentionCanvas->activeSelf());
        ASSERT_FALSE(screen->loadingCanvas->activeSelf());
        engine.RunFrames(1);
    }
    engine.RunUntil([] { return zv::SceneManager::GetActiveScene().name() == "SampleScene"; }, 10);
    EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), "SampleScene");
    EXPECT_NEAR(zv::Time::time(), attentionEnds, 0.05);
    const auto& played = engine.System<zv::AudioSystem>().PlayHistory();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.front().clip, "loading");
}

// Background and tip are drawn independently, each over its whole list.
TEST_F(LoadingScreenTest, RandomPicksCoverBothListsIndependently) {
    engine.Scenes().LoadNow("LoadScene");
    std::set<std::pair<std::string, std::string>> seen;
    // With even draws, one given pair of the 20 is missed in 400 tries with a chance of 0.95^400,
    // about 1 in 800 million.
    for (int i = 0; i < 400; ++i) {
        Src::UIScripts::RandomLoadingScreen::Pick(screen->bg, screen->bgUI, screen->recommendationsText,
                                                  screen->recommendations);
        seen.insert({screen->bg->sprite()->name, screen->recommendationsText->text()});
    }
    EXPECT_EQ(seen.size(), 4u * 5u);
}

TEST_F(LoadingScreenTest, EmptyListsAreLoggedAndLeaveThePictureAndTheTip) {
    engine.Scenes().LoadNow("LoadScene");
    screen->recommendationsText->SetText("как было");
    zv::LogCapture log;
    // Build gives the image no sprite, so a null sprite afterwards means it was left alone.
    Src::UIScripts::RandomLoadingScreen::Pick(screen->bg, {}, screen->recommendationsText, {});
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[RandomLoadingScreen::Init] No backgrounds to pick from"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[RandomLoadingScreen::Init] No tips to pick from"));
    EXPECT_EQ(screen->bg->sprite(), nullptr);
    EXPECT_EQ(screen->recommendationsText->text(), "как было");
}

TEST_F(LoadingScreenTest, TheFirstLaunchFlagIsSetOnce) {
    LoadingScreen::HasLaunchedGameBeforeFlag();
    EXPECT_EQ(zv::Prefs::GetInt("HasLaunchedGameBefore"), 1);
    // 7 differs from both 0 and 1, so a second call that wrote 1 again would show.
    zv::Prefs::SetInt("HasLaunchedGameBefore", 7);
    LoadingScreen::HasLaunchedGameBeforeFlag();
    EXPECT_EQ(zv::Prefs::GetInt("HasLaunchedGameBefore"), 7) << "only a 0 is changed";
}

}  // namespace
