#include "game/core/StartupBar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

namespace Src::Startup::UI {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class StartupBarTest : public ::testing::Test {
protected:
    StartupBarTest() {
        const zv::UiFactory ui;
        zv::Transform* canvas = ui.CreateCanvas("Canvas")->transform();
        bar = zv::GameObject::Create("_bar", canvas)->AddComponent<StartupBar>();
        slider = ui.CreateSlider(canvas, "_progressSlider", 0, 1, 0);
        bar->_progressSlider = slider;
        bar->_progressLabel = ui.CreateText(canvas, "_progressLabel", "");
    }
    // Seconds until the fill stops playing (frames of 1/60 s).
    double PlayTime() {
        int frames = 0;
        while (bar->IsPlaying() && frames < 6000) engine.RunFrames(1), ++frames;
        return frames * kFrame;
    }

    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    StartupBar* bar = nullptr;
    zv::Slider* slider = nullptr;
};

TEST_F(StartupBarTest, TheLabelShowsStepAndMaximumAndTheFillLastsCurrentOverTarget) {
    const struct {
        int max;
        float from;
        int step;
        const char* label;
        double seconds;
    } cases[] = {
        {10, 0.0f, 10, "10/10", 0.0},  // the one start-up step: the bar jumps at once
        {10, 5.0f, 10, "10/10", 0.5},  // current ÷ target, not the distance left
        {20, 10.0f, 5, "5/20", 2.0},   // backwards, and slower the further back
        {10, 4.0f, 0, "0/10", 0.0},    // a step numbered 0 jumps instead of dividing by zero
    };
    for (const auto& c : cases) {
        bar->Setup(0, c.max);
        EXPECT_EQ(slider->value(), 0.0f);
        slider->SetValue(c.from);
        bar->Process(c.step);
        EXPECT_EQ(bar->_progressLabel->text(), c.label);
        engine.RunFrames(1);  // the tween starts
        EXPECT_NEAR(PlayTime(), c.seconds, 2 * kFrame) << c.label;
        EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(c.step)) << c.label;
    }
}

TEST_F(StartupBarTest, KillStopsTheFillWhereItIsAndANewStepReplacesIt) {
    bar->Setup(0, 10);
    slider->SetValue(5.0f);
    bar->Process(10);  // 0.5 s
    engine.RunFrames(10);
    bar->Process(10);  // restarts from where it is: about 6.5 ÷ 10 s
    engine.RunFrames(10);
    ASSERT_TRUE(bar->IsPlaying());
    bar->Kill();
    const float stopped = slider->value();
    engine.RunFrames(30);
    EXPECT_FALSE(bar->IsPlaying());
    EXPECT_GT(stopped, 5.0f);
    EXPECT_LT(stopped, 10.0f);
    EXPECT_EQ(slider->value(), stopped) << "killed, not completed";
}

}  // namespace
}  // namespace Src::Startup::UI
