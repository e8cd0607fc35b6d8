/*
 * Plays a whole start-up scene, built in code, and checks the path from the first step through the
 * disclaimer, sound, pause and progress bar to the main scene. The fixture registers both scenes
 * and loads the start-up one, whose builder wires the controller and fills the pointers the tests
 * read. Tests then advance the engine frame by frame and compare engine times, so the waits are
 * measured rather than slept through. Those pointers belong to objects of the start-up scene, so a
 * test must check for the main scene before it touches them. The last test feeds the controller's
 * failure handler from a loader of its own.
 */
#include "game/core/StartupController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Src::Startup {
namespace {

using zv::LogLevel;

// One white pixel is enough, since the tests tell the pictures apart by name.
std::shared_ptr<zv::Sprite> Picture(const char* name) {
    return zv::Sprite::Create(zv::Texture::FromPixels(1, 1, {255, 255, 255, 255}), name);
}

// Looks through the whole play history, so a clip that has already ended still counts.
bool HasPlayed(const char* clip) {
    const auto& history = zv::Engine::Current().System<zv::AudioSystem>().PlayHistory();
    return std::any_of(history.begin(), history.end(), [clip](const auto& r) { return r.clip == clip; });
}

// A start-up scene of the controller, its bar, loading screen, disclaimer and sound, and an
// empty main scene to go to.
class StartupControllerTest : public ::testing::Test {
protected:
    StartupControllerTest() {
        engine.Scenes().Register("SampleScene", [](zv::Scene&) {});
        engine.Scenes().Register("Startup", [this](zv::Scene&) { Build(); });
        // Loading runs Build at once, so the pointers are set before a test body begins.
        engine.Scenes().LoadNow("Startup");
    }

    void Build() {
        const zv::UiFactory ui;
        zv::Transform* canvas = ui.CreateCanvas("Canvas")->transform();
        controller = zv::GameObject::Create("StartupController")->AddComponent<StartupController>();
        auto* bar = zv::GameObject::Create("_bar", canvas)->AddComponent<UI::StartupBar>();
        // The slider starts with a range of 0 to 1, so a maximum of 10 seen later must have come
        // from the controller's set-up of the bar.
        bar->_progressSlider = slider = ui.CreateSlider(canvas, "_progressSlider", 0, 1, 0);
        bar->_progressLabel = label = ui.CreateText(canvas, "_progressLabel", "");
        controller->_bar = bar;
        auto* screen =
            zv::GameObject::Create("_loadingScreen")->AddComponent<UIScripts::RandomLoadingScreen>();
        screen->_currentBackground = background =
            ui.CreateImage(canvas, "_currentBackground", zv::Color::White());
        screen->_backgrounds = {Picture("a"), Picture("b")};
        screen->recommendationsText = tip = ui.CreateText(canvas, "recommendationsText", "");
        screen->recommendations = {"первый совет", "второй совет", "третий совет"};
        controller->_loadingScreen = screen;
        disclaimer = ui.CreateImage(canvas, "_disclaimer", zv::Color::Black())->gameObject();
        // Hidden at first, so finding it active later proves that the controller showed it.
        disclaimer->SetActive(false);
        controller->_disclaimer = disclaimer;
        auto* sound = zv::GameObject::Create("audioSources")->AddComponent<zv::AudioSource>();
        // Without this the clip could start with the scene, and its place in the history would no
        // longer mark the end of the disclaimer.
        sound->SetPlayOnAwake(false);
        sound->SetClip(zv::AudioClip::FromFloat("jingle", 8000, 1, std::vector<float>(800, 0.0f)));
        controller->audioSources = sound;
    }

    bool InMainScene() const { return zv::SceneManager::GetActiveScene().name() == "SampleScene"; }

    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::LogCapture log;
    StartupController* controller = nullptr;
    zv::Slider* slider = nullptr;
    zv::Text* label = nullptr;
    zv::Image* background = nullptr;
    zv::Text* tip = nullptr;
    zv::GameObject* disclaimer = nullptr;
};

TEST_F(StartupControllerTest, TheStepRunsUnderAFullBarAndTheDisclaimerShowsTheRandomPicks) {
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[StartupController::OnStepStarted] Step AdvertisingInitStep (10) started"));
    EXPECT_EQ(label->text(), "10/10");
    EXPECT_EQ(slider->maxValue(), 10.0f);
    EXPECT_TRUE(disclaimer->activeSelf());
    const auto& names = std::vector<std::string>{"a", "b"};
    // Either picture is right, so the test does not depend on what the seed picks.
    EXPECT_NE(std::find(names.begin(), names.end(), background->sprite()->name), names.end());
    EXPECT_NE(tip->text(), "");
    // The fill needs a frame to start. It lasts current ÷ target, here 0 ÷ 10 = 0 s, so the bar is
    // full and at rest after this one.
    engine.RunFrames(1);
    EXPECT_EQ(slider->value(), 10.0f) << "a zero-length fill";
    EXPECT_FALSE(controller->_bar->IsPlaying());
}

// Disclaimer for its time, then the sound and one second, then the bar's end, then the load.
TEST_F(StartupControllerTest, TheMainSceneLoadsAfterTheDisclaimerThePauseAndTheBarInThatOrder) {
    const float disclaimerTime = controller->_disclaimerTime;
    std::optional<double> hidden, sounded, loaded;
    // The limit of 30 s of engine time ends the loop if the load never comes, and the assertion
    // after it then reports that.
    while (!loaded && zv::Time::time() < 30.0) {
        engine.RunFrames(1);
        const double now = zv::Time::time();
        // Must come before the checks below, which read the disclaimer, bar and slider of the
        // start-up scene.
        if (InMainScene()) {
            loaded = now;
            break;  // the start-up scene is gone
        }
        if (!hidden && !disclaimer->activeSelf()) hidden = now;
        if (!sounded && HasPlayed("jingle")) sounded = now;
        // During the pause the bar starts a long fill (9 ÷ 1 = 9 s) that the load must wait for.
        if (hidden && now - *hidden > 0.5 && !controller->_bar->IsPlaying() && slider->value() == 10.0f) {
            // Moving the value off 10 also makes this block run once: the fill ends at 1, so the
            // condition on 10 is not met again.
            slider->SetValue(9.0f);
            controller->_bar->Process(1);
        }
    }
    ASSERT_TRUE(hidden && sounded && loaded);
    EXPECT_NEAR(*hidden, disclaimerTime, 0.05);
    EXPECT_EQ(*sounded, *hidden) << "the sound plays as the disclaimer goes";
    // The fill starts 0.5 s into the pause and lasts 9 s, so the load is due 9.5 s after the
    // disclaimer goes, not 1 s after.
    EXPECT_NEAR(*loaded, *hidden + 0.5 + 9.0, 0.1) << "the load waits for the bar, past the 1 s pause";
}

TEST_F(StartupControllerTest, WithTheBarAtRestTheLoadFollowsTheOneSecondPause) {
    double hidden = 0;
    while (!InMainScene() && zv::Time::time() < 10.0) {
        engine.RunFrames(1);
        // The scene is checked again because the frame just run may have loaded the main scene and
        // removed the disclaimer; 0 stands for not seen yet.
        if (hidden == 0 && !InMainScene() && !disclaimer->activeSelf()) hidden = zv::Time::time();
    }
    EXPECT_TRUE(InMainScene());
    EXPECT_NEAR(zv::Time::time(), hidden + StartupController::kPauseAfterDisclaimer, 0.05);
}

// Reports a failure from its first run without waiting for a frame. The co_return is what makes
// Act a coroutine, as nothing else in it would.
class FailingStep : public StepsLoader::Step {
public:
    FailingStep() : Step(3) {}
    zv::Routine Act() override {
        Fail("no network");
        co_return;
    }
};

TEST_F(StartupControllerTest, AFailedStepIsLoggedAndEndsTheApplication) {
    StepsLoader loader;
    // The handler is added before the loader starts, because the step fails inside StartRoutine
    // and a later listener would miss it.
    loader.StepFailed.Add(&StartupController::OnStepFailed);
    loader.AddStep(std::make_unique<FailingStep>());
    controller->StartRoutine(loader.Start());
    // No frame is run first: a routine runs up to its first wait as soon as it is started, and
    // this step has none. The name in the message is the step's class, as the constructor passes
    // only a number.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[StartupController::OnStepFailed] Step FailingStep (3) failed: no network"));
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace Src::Startup
