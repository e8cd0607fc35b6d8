/*
 * Runs tweens on UI elements through the engine's frame loop and reads the elements themselves to
 * see how far they got. The first test checks halfway and end values, the second what ends a tween
 * early. Linear easing makes the halfway values plain averages of start and end.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTween.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

// Frames of 1/60 s: 30 frames are half a second.
TEST_F(UiTest, ColourFadeAndSliderTweensMoveTheirElements) {
    Image* image = ui.CreateImage(canvas->transform(), "Picture", Color(1, 0, 0, 1));
    CanvasGroup* group = image->gameObject()->AddComponent<CanvasGroup>();
    Slider* slider = ui.CreateSlider(canvas->transform(), "Volume", 0, 100, 0);
    std::vector<float> values;
    slider->onValueChanged.Add([&values](float v) { values.push_back(v); });
    UiTween::Color(image, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    UiTween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    UiTween::Value(slider, 100, 1.0f).SetEase(Ease::Linear);
    UiTween::SizeDelta(UiFactory::Rect(image->gameObject()), {300, 100}, 1.0f).SetEase(Ease::Linear);
    Frame(30);
    // The tolerances here leave room for being one frame off: a frame moves a colour channel by
    // 1/60, about 0.017, the slider by 1.7 and the width by 3.3.
    EXPECT_NEAR(image->color().r, 0.5f, 0.02f);
    EXPECT_NEAR(image->color().b, 0.5f, 0.02f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(slider->value(), 50.0f, 2.0f);
    EXPECT_NEAR(UiFactory::Rect(image->gameObject())->sizeDelta().x, 200.0f, 4.0f);
    // The slider reports the steps on the way as well as the end; 30 frames passed, so more than
    // 20 reports are expected.
    EXPECT_GT(values.size(), 20u);
    // Makes 70 frames in all, past the 60 a one-second tween needs, so the end values must be
    // reached exactly.
    Frame(40);
    EXPECT_EQ(image->color(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
}

TEST_F(UiTest, AFadeKeepsTheHueAndDiesWithItsElement) {
    Image* image = ui.CreateImage(canvas->transform(), "Picture", Color(0.2f, 0.4f, 0.6f, 1));
    TweenHandle fade = UiTween::Fade(image, 0.0f, 1.0f);
    Frame(30);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    EXPECT_LT(image->color().a, 1.0f);
    // The tween is registered under the image it changes, so the image is enough to find it; the
    // result is the number of tweens killed.
    EXPECT_EQ(Tween::Kill(image), 1);
    EXPECT_FALSE(fade.IsActive());
    TweenHandle again = UiTween::Fade(image, 1.0f, 1.0f);
    // The tween must end along with its target, otherwise it would go on writing to a destroyed
    // image. The frames let the destruction take effect.
    Object::Destroy(image->gameObject());
    Frame(2);
    EXPECT_FALSE(again.IsActive());
    // A null element gives an inactive handle instead of a crash.
    EXPECT_FALSE(UiTween::Value(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace zv
