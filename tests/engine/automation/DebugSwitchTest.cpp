/*
 * Runs `debug-switch` script lines against switches registered by live components, and checks
 * which callback ran and what a refusal says. The suite runs once with a development engine and
 * once without. Make registers a switch named GameOver for a new owner, Run parses and plays a
 * script on the fixture's engine, and ran collects the owners' names in the order their switches
 * fired.
 */
#include "engine/automation/DebugSwitches.h"

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zv {
namespace {

// Does nothing itself: a switch is registered with an owning component, whose life decides whether
// the switch still answers.
class Owner : public Component {};

// A development engine (or not) with two owners whose switches write what ran.
class DebugSwitchTest : public ::testing::TestWithParam<bool> {
protected:
    int Run(const std::string& text) {
        std::string error;
        const auto script = Script::Parse(text, "t.zvs", error);
        EXPECT_TRUE(script) << error;
        // Emptied so that each check sees only the messages of this run.
        err.str("");
        ScriptRunner runner(engine, out, err);
        return runner.Run(*script);
    }
    Owner* Make(const std::string& name) {
        auto* owner = GameObject::Create(name)->AddComponent<Owner>();
        // Owners made here share one switch name, so which of them answers depends on the order of
        // registration and on who is still alive.
        DebugSwitches::Get().Register(owner, "GameOver", [this, name] { ran.push_back(name); });
        return owner;
    }

    Engine engine{EngineConfig{.development = GetParam()}};
    std::vector<std::string> ran;
    std::ostringstream out, err;
};

TEST_P(DebugSwitchTest, TheNewestLiveSwitchRunsOnlyInTheDevelopmentEnvironment) {
    Make("first");
    Owner* second = Make("second");
    // Without a development engine the command fails before the callback, even though the switches
    // are registered.
    if (!GetParam()) {
        EXPECT_EQ(Run("debug-switch GameOver\n"), 1);
        EXPECT_NE(err.str().find("expected a run with --dev"), std::string::npos) << err.str();
        EXPECT_TRUE(ran.empty());
        return;
    }
    EXPECT_EQ(Run("debug-switch GameOver\n"), 0) << err.str();
    // Destroying the newest owner, with a frame for it to take effect, hands the name back to the
    // first.
    Object::Destroy(second->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(Run("debug-switch GameOver\n"), 0) << err.str();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));

    EXPECT_EQ(Run("debug-switch Nothing\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: debug-switch Nothing: expected a debug switch Nothing, found GameOver\n");
}

TEST_P(DebugSwitchTest, ASwitchThatTakesANumberGetsTheScriptsNumber) {
    if (!GetParam()) return;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    std::vector<int> values;
    DebugSwitches::Get().Register(owner, "ClearSlot", [&values](int v) { values.push_back(v); });
    EXPECT_EQ(Run("debug-switch ClearSlot 12\ndebug-switch ClearSlot -3\n"), 0) << err.str();
    EXPECT_EQ(values, (std::vector<int>{12, -3}));
    // A number where none is taken, none where one is, and a word for a number are refused.
    Make("plain");
    EXPECT_EQ(Run("debug-switch GameOver 1\n"), 1);
    EXPECT_NE(err.str().find("expected a debug switch GameOver taking a number"), std::string::npos)
        << err.str();
    EXPECT_EQ(Run("debug-switch ClearSlot\n"), 1);
    EXPECT_EQ(Run("debug-switch ClearSlot twelve\n"), 1);
    EXPECT_NE(err.str().find("expected a number, found 'twelve'"), std::string::npos) << err.str();
    // Still the two numbers from the first script: a refused line does not call the switch.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_TRUE(ran.empty());
}

INSTANTIATE_TEST_SUITE_P(Development, DebugSwitchTest, ::testing::Bool());

}  // namespace
}  // namespace zv
