/*
 * Runs short automation scripts against an engine that has one registered scene loaded, and checks
 * the runner's return code and the text it writes to the error stream. Each call parses its text
 * afresh and gives the result to a new runner, while the engine and its scene persist between
 * calls within a test.
 */
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zv {
namespace {

// Keeps one copy: a later one destroys itself when it wakes.
class Single : public Component {
public:
    static inline Ref<Single> first;
    void Awake() override {
        if (first) {
            // Leaves `first` on the survivor, so after a reload `expect-count Service 1` still
            // holds.
            Destroy(gameObject());
            return;
        }
        first = this;
        DontDestroyOnLoad(gameObject());
    }
};

class SceneCommandsTest : public ::testing::Test {
protected:
    SceneCommandsTest() {
        // The static outlives each engine, so it is emptied before the scene builder wakes a new
        // `Single`.
        Single::first.Reset();
        engine.Scenes().Register("Menu", [](Scene&) {
            GameObject::Create("Service")->AddComponent<Single>();
            GameObject* panel = GameObject::Create("Panel");
            GameObject::Create("Row", panel->transform());
            GameObject::Create("Row", panel->transform())->SetActive(false);
        });
        engine.Scenes().LoadNow("Menu");
    }
    int Run(const std::string& text) {
        // Drops the previous run's messages; the tests compare the whole stream with one line.
        err.str("");
        std::string error;
        const auto script = Script::Parse(text, "t.zvs", error);
        EXPECT_TRUE(script) << error;
        ScriptRunner runner(engine, out, err);
        return runner.Run(*script);
    }

    Engine engine;
    std::ostringstream out, err;
};

TEST_F(SceneCommandsTest, CountsShownAndHiddenObjectsAndReloadsScenes) {
    EXPECT_EQ(
        Run("expect-count Row 2\nexpect-count Panel/Row 2\nexpect-count Service 1\nexpect-count Nothing 0\n"),
        0)
        << err.str();
    EXPECT_EQ(Run("load-scene Menu\nexpect-scene Menu\nexpect-count Service 1\nexpect-count Row 2\n"), 0)
        << err.str();
    // The inactive Row counts too, hence 2 found.
    EXPECT_EQ(Run("expect-count Row 3\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: expect-count Row 3: expected 3 objects Row, found 2\n");
    EXPECT_EQ(Run("load-scene Nowhere\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: load-scene Nowhere: expected a scene Nowhere, found none\n");
    EXPECT_EQ(Run("expect-count Row many\n"), 1);
}

}  // namespace
}  // namespace zv
