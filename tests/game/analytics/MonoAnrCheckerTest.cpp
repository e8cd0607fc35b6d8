/*
 * Checks that the checker component starts the engine's stall watchdog when it wakes, and that its
 * test button works only in development runs. The component passes its settings to the watchdog,
 * and the button blocks the calling thread long enough to be noticed as a stall. The settings
 * asset is tested separately, looked up by its resource path.
 */
#include "game/analytics/MonoAnrChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/platform/StallWatchdog.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/CheckerSettingsSO.h"

#include <gtest/gtest.h>

namespace QuillonSDK::Samples::AnrChecker::Common {
namespace {

using Module::AnrChecker::CheckerSettings;
using Module::AnrChecker::CheckerSettingsSO;

// Short times, and no ending of the test process.
constexpr CheckerSettings kQuick{
    .CheckInterval = 20, .CheckTimeout = 60, .HealthCheckTimeout = 60, .UseAutoKilling = false};

// The watchdog watches real time only in a window run (headless time is simulated).
zv::EngineConfig Windowed(bool development = false) {
    zv::EngineConfig config{.development = development};
    config.headless = false;
    return config;
}

// A checker with its (hidden) test button, woken with the scene's settings.
MonoAnrChecker* AddChecker() {
    const zv::UiFactory ui;
    zv::Button* button = ui.CreateButton(ui.CreateCanvas("Canvas")->transform(), "_testAnrButton", "Тест");
    // Starts hidden, so a visible button later can only have been shown by the checker.
    button->gameObject()->SetActive(false);
    zv::GameObject* o = zv::GameObject::Create("MonoAnrChecker");
    o->SetActive(false);  // fields are filled before it wakes, as a scene builder does
    auto* checker = o->AddComponent<MonoAnrChecker>();
    checker->_testAnrButton = button;
    checker->_settings = kQuick;
    // The component wakes here, with its button and settings already filled in; waking earlier
    // would start it without them.
    o->SetActive(true);
    return checker;
}

TEST(MonoAnrChecker, WakingStartsTheWatchdogAndTheButtonStaysHiddenOutsideDevelopment) {
    zv::Engine engine(Windowed());
    zv::LogCapture log;
    MonoAnrChecker* checker = AddChecker();
    EXPECT_TRUE(engine.System<zv::StallWatchdog>().IsRunning());
    EXPECT_TRUE(log.Contains("[AnrChecker] com.quillon.anrchecker.AnrChecker.start"));
    EXPECT_FALSE(checker->_testAnrButton->gameObject()->activeSelf());
    // Hiding alone is not enough outside development: no listener may be attached either, so
    // raising the click could not cause a stall.
    EXPECT_TRUE(checker->_testAnrButton->onClick.Empty());
}

TEST(MonoAnrChecker, InDevelopmentTheButtonProvokesAStallUntilTheCheckerIsDisabled) {
    zv::Engine engine(Windowed(true));
    zv::LogCapture log;
    MonoAnrChecker* checker = AddChecker();
    zv::Button* button = checker->_testAnrButton;
    ASSERT_TRUE(button->gameObject()->activeSelf());
    // Exactly one listener, since a second would block twice for a single click.
    ASSERT_EQ(button->onClick.Count(), 1u);
    button->onClick.Raise();  // blocks for the watchdog's times plus half a second
    EXPECT_TRUE(log.Contains("[AnrChecker] com.quillon.anrchecker.AnrChecker.generateTestANR"));
    // The click runs its listener before returning, so the stall has already been counted here.
    EXPECT_GE(engine.System<zv::StallWatchdog>().StallCount(), 1)
        << "the scene's settings reach the watchdog";
    // Disabling must detach the listener, or the button would still call into a checker that is
    // switched off.
    checker->SetEnabled(false);
    EXPECT_TRUE(button->onClick.Empty());
}

TEST(CheckerSettingsSO, TheStoredAssetIsFoundAtItsPathAndKept) {
    {
        // This engine has its own scope so that it is gone before the next one registers the
        // asset.
        zv::Engine engine;
        EXPECT_EQ(CheckerSettingsSO::Instance(), nullptr) << "nothing stored";
    }
    zv::Engine engine;
    zv::Resources::RegisterAsset<CheckerSettingsSO>(
        "AnrChecker/AnrCheckerSettings", [] { return std::make_shared<CheckerSettingsSO>(kQuick); });
    const auto asset = CheckerSettingsSO::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Settings().CheckInterval, 20);
    EXPECT_FALSE(asset->Settings().UseAutoKilling);
    // The registered function makes a new object per call, so the same pointer shows that the
    // first result was kept.
    EXPECT_EQ(CheckerSettingsSO::Instance(), asset);
}

}  // namespace
}  // namespace QuillonSDK::Samples::AnrChecker::Common
