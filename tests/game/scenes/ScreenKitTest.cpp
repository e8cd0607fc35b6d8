// The screen kit: buttons bound to an operation run it after the click and only while its target
// lives; a named field names the object it fills.
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ObjectFinder.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/widgets/ScreenKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/Fingers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::widgets {
namespace {

// A screen's component: its operations write to a log that outlives it.
class Target : public zv::Component {
public:
    explicit Target(std::vector<std::string>* log) : log_(log) {}
    void Run() { log_->push_back("Run"); }
    // Logs the same text that CallName gives a button, such as "Pick(2, 5)", so the arguments that
    // arrived can be read from the log.
    void Pick(std::int32_t row, std::int32_t column) { log_->push_back(CallName("Pick", row, column)); }

    zv::Ref<zv::Text> title;
    zv::Ref<zv::Image> picture;
    zv::Ref<zv::GameObject> panel;
    zv::Ref<zv::Button> button;

private:
    std::vector<std::string>* log_;
};

class ScreenKitTest : public ::testing::Test {
protected:
    ScreenKitTest() {
        engine.System<zv::UISystem>();
        zv::GameObject* host = zv::GameObject::Create("Host");
        target = host->AddComponent<Target>(&log);
        auto* source = host->AddComponent<zv::AudioSource>();
        source->SetPlayOnAwake(false);
        // Optional because the context can only be made here, once the engine runs and the audio
        // source exists.
        context.emplace(ScreenContext::Standard(source));
        canvas = context->ui.CreateCanvas("Canvas")->transform();
    }
    // Buttons are 160 high, so two in one test need `y` values at least that far apart, as 100 and
    // 400 are; otherwise they would overlap and a tap could land on the wrong one.
    zv::Button* Button(const Name& name, float y) {
        zv::Button* button = ChunkyButton(*context, canvas, name, "Кнопка", art::ButtonColor::Green, 48);
        TopCentre(button->gameObject(), y, {600.0f, 160.0f});
        return button;
    }
    // A running total over the engine's whole play history, matched by clip name and limited to
    // one-shots. A silent tap therefore shows as an unchanged count, not as zero.
    size_t Clicks() {
        size_t n = 0;
        for (const auto& played : engine.System<zv::AudioSystem>().PlayHistory())
            if (played.oneShot && played.clip == context->click->name()) ++n;
        return n;
    }

    // Comes before the engine, whose initialiser takes its path.
    zv::test::TempDir dir;
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = dir.path()}};
    std::vector<std::string> log;
    Target* target = nullptr;
    std::optional<ScreenContext> context;
    zv::Transform* canvas = nullptr;
};

TEST_F(ScreenKitTest, ABoundButtonClicksThenRunsItsOperationWhileItsTargetLives) {
    constexpr auto kRun = ZV_NAMED(Target, Run);
    constexpr auto kPick = ZV_NAMED(Target, Pick);
    Bind(*context, Button(kRun, 100.0f), target, kRun);
    // The arguments are part of the name, so several buttons can share one operation and still be
    // found apart. The same 2 and 5 are bound to the call.
    Bind(*context, Button(CallName(kPick, 2, 5), 400.0f), target, kPick, 2, 5);
    ASSERT_TRUE(zv::test::Tap(engine, "Run"));
    ASSERT_TRUE(zv::test::Tap(engine, "Pick(2, 5)"));
    EXPECT_EQ(log, (std::vector<std::string>{"Run", "Pick(2, 5)"}));
    EXPECT_EQ(Clicks(), 2u);
    // The target's object carried the click source too: with both gone a tap changes nothing.
    zv::Object::Destroy(target->gameObject());
    // The frame lets the destruction take effect before the next tap.
    engine.RunFrames(1);
    // The button hangs under the canvas, not under the target's object, so it survives and still
    // takes the tap; only the operation and the sound are gone.
    ASSERT_TRUE(zv::test::Tap(engine, "Run"));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Clicks(), 2u);
}

TEST_F(ScreenKitTest, ABoundSwitchRunsItsOperationOnEveryChangeWhileItsTargetLives) {
    zv::Toggle* music = Switch(*context, canvas, "music", "Музыка", true);
    TopCentre(music->gameObject(), 100.0f, {600.0f, 110.0f});
    Bind(music, target, &Target::Run);
    // The switch starts on, so the tap turns it off and SetIsOn(true) turns it back: two changes,
    // two runs. A change made by code counts just like a tap.
    ASSERT_TRUE(zv::test::Tap(engine, "music"));
    EXPECT_FALSE(music->isOn());
    music->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Run", "Run"}));
    zv::Object::Destroy(target->gameObject());
    engine.RunFrames(1);
    music->SetIsOn(false);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ScreenKitTest, ANamedFieldNamesTheObjectAndHoldsWhatWasMade) {
    // ZV_FIELD hands over the field together with its name, so the one argument both names the new
    // object and says where to store it.
    zv::Text* title = Label(*context, canvas, ZV_FIELD(*target, title), "Заголовок", 60);
    zv::Image* picture = Picture(*context, canvas, ZV_FIELD(*target, picture), nullptr);
    zv::GameObject* panel = Layer(ZV_FIELD(*target, panel), canvas);
    zv::Button* button = Button(ZV_FIELD(*target, button), 300.0f);
    EXPECT_EQ(target->title.Get(), title);
    EXPECT_EQ(target->picture.Get(), picture);
    EXPECT_EQ(target->panel.Get(), panel);
    EXPECT_EQ(target->button.Get(), button);
    for (const char* name : {"title", "picture", "panel", "button"})
        EXPECT_NE(zv::ObjectFinder::Find(name), nullptr) << name;

    // A widget of another kind leaves the field empty and says so.
    zv::LogCapture capture;
    // A Label makes a Text, but the field takes an Image. It still held the picture made above, so
    // the null below shows that a mismatch clears the old value instead of keeping it.
    Label(*context, canvas, ZV_FIELD(*target, picture), "", 40);
    EXPECT_EQ(target->picture.Get(), nullptr);
    EXPECT_TRUE(capture.Contains(zv::LogLevel::Error, "picture has no"));
}

}  // namespace
}  // namespace game::widgets
