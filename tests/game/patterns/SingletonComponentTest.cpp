/*
 * Drives component singletons through small scenes in a seeded engine to check how an instance is
 * found, created, reduced to one and destroyed. Most tests go through the fixture, which loads a
 * scene and runs a frame, then read the result through Instance() and CountNamed. RoutineContainer
 * covers the kind that creates its own object and outlives a scene change; Hud covers the kind
 * that is built from a template and goes with its scene. The last test makes its own engines,
 * because it checks what carries over between two of them.
 */
#include "game/patterns/RoutineContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Ironleaf::DesignPatterns {
namespace {

using Routines::RoutineContainer;

// A scene-bound singleton made from a stored template.
class Hud final : public Singletons::SingletonComponent<Hud> {
public:
    static constexpr Attributes::ResourceAttribute Resource{"HudTemplate"};

protected:
    bool Persistent() const override { return false; }
};

// Searches whole hierarchies in each loaded scene and adds 1 per match. Objects already marked for
// destruction are left out, so a duplicate that is only waiting for the end of the frame counts as
// 0.
int CountNamed(zv::Engine& engine, const std::string& name) {
    int n = 0;
    for (zv::Scene* scene : engine.Scenes().LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            root->ForEachInHierarchy(
                [&](zv::GameObject& o) { n += (o.name() == name && !o.IsDestroying()); });
        }
    }
    return n;
}

class SingletonComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Neither builder asks for the instance, so unlike "TwoAsleep" below, the two containers
        // of "Two" are not looked up while the scene is being built.
        engine.Scenes().Register("Two", [](zv::Scene&) {
            zv::GameObject::Create("first")->AddComponent<RoutineContainer>();
            zv::GameObject::Create("second")->AddComponent<RoutineContainer>();
        });
        engine.Scenes().Register("Empty", [](zv::Scene&) {});
    }
    // The frame after the request lets the load take effect, so callers can inspect the new scene
    // straight away.
    void ChangeScene(const std::string& name) {
        zv::SceneManager::LoadScene(name);
        engine.RunFrames(1);
    }

    // GoogleTest constructs a new fixture for each test, so each one gets its own engine and no
    // singleton from an earlier test.
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
};

TEST_F(SingletonComponentTest, FirstAccessMakesOnePersistentObject) {
    RoutineContainer* host = RoutineContainer::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "RoutineContainer");
    EXPECT_EQ(RoutineContainer::Instance(), host);
    ChangeScene("Empty");
    EXPECT_EQ(RoutineContainer::Instance(), host);
    EXPECT_TRUE(host->gameObject()->scene()->IsPersistent());
    EXPECT_EQ(CountNamed(engine, "RoutineContainer"), 1);
}

TEST_F(SingletonComponentTest, ALaterDuplicateDestroysItself) {
    ChangeScene("Two");
    engine.RunFrames(1);
    EXPECT_EQ(RoutineContainer::Instance()->name(), "first");
    EXPECT_EQ(CountNamed(engine, "second"), 0);
}

// Found together before any of them woke: the first is kept and the warning names the type.
TEST_F(SingletonComponentTest, DuplicatesFoundTogetherLeaveTheFirst) {
    zv::LogCapture log;
    engine.Scenes().Register("TwoAsleep", [](zv::Scene&) {
        zv::GameObject::Create("first")->AddComponent<RoutineContainer>();
        zv::GameObject::Create("second")->AddComponent<RoutineContainer>();
        // Asking during the build makes the lookup meet both components at once.
        RoutineContainer::Instance();
    });
    ChangeScene("TwoAsleep");
    engine.RunFrames(1);
    EXPECT_EQ(RoutineContainer::Instance()->name(), "first");
    EXPECT_EQ(CountNamed(engine, "second"), 0);
    EXPECT_EQ(log.Count("There is more than one instance"), 1u);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Warning,
                             "There is more than one instance of Singleton of type "
                             "'Ironleaf::DesignPatterns::Routines::RoutineContainer'. Keeping the first one. "
                             "Destroying the others."));
}

TEST_F(SingletonComponentTest, AfterADestructionNothingNewIsMade) {
    RoutineContainer* host = RoutineContainer::Instance();
    // Destruction is deferred: the pointer stays valid for the rest of this frame, and after the
    // next one Instance() gives null instead of a replacement, so callers must be ready for null.
    zv::Object::Destroy(host->gameObject());
    EXPECT_EQ(RoutineContainer::Instance(), host) << "still alive until the end of the frame";
    engine.RunFrames(1);
    EXPECT_EQ(RoutineContainer::Instance(), nullptr);
    EXPECT_EQ(CountNamed(engine, "RoutineContainer"), 0);
}

TEST_F(SingletonComponentTest, AnInactiveInstanceIsFoundAndActivated) {
    engine.Scenes().Register("Hidden", [](zv::Scene&) {
        zv::GameObject* hidden = zv::GameObject::Create("hidden");
        hidden->AddComponent<RoutineContainer>();
        hidden->SetActive(false);
    });
    ChangeScene("Hidden");
    // If the lookup skipped inactive objects, a new one called "RoutineContainer" would be made
    // and the name check below would fail.
    RoutineContainer* host = RoutineContainer::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "hidden");
    EXPECT_TRUE(host->gameObject()->activeSelf());
}

TEST_F(SingletonComponentTest, TemplateSingletonRetriesUntilItsTemplateExists) {
    zv::LogCapture log;
    // A failed access is not remembered: it returns null and logs an error, and the same call
    // succeeds once the template is registered.
    EXPECT_EQ(Hud::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "HudTemplate"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Hud'"));
    zv::Resources::RegisterTemplate("HudTemplate", [] {
        zv::GameObject* o = zv::GameObject::Create("built");
        o->AddComponent<Hud>();
        return o;
    });
    Hud* hud = Hud::Instance();
    ASSERT_NE(hud, nullptr);
    // The object takes the template's name in place of "built", which is also why it is counted
    // under that name below.
    EXPECT_EQ(hud->name(), "HudTemplate");
    ChangeScene("Empty");
    EXPECT_EQ(CountNamed(engine, "HudTemplate"), 0) << "not persistent";
}

TEST_F(SingletonComponentTest, StoppingAllRoutinesOfTheHostIsRefused) {
    zv::LogCapture log;
    RoutineContainer* host = RoutineContainer::Instance();
    bool finished = false;
    // The flag is a parameter, not a capture: the lambda object dies at the end of this statement,
    // while the coroutine frame keeps its parameters. The local it refers to outlives the run
    // below.
    host->StartRoutine([](bool& done) -> zv::Routine {
        co_await zv::WaitForSeconds{0.1f};
        done = true;
    }(finished));
    host->StopAllRoutines();
    // 0.2 s is longer than the 0.1 s wait, so the flag would stay false if the routine had been
    // stopped.
    engine.RunSeconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.Contains(
        zv::LogLevel::Error,
        "[RoutineContainer::StopAllRoutines] Волк не тот кто охотится один, а тот кто охотится два"));
}

// The class-level state ends with the engine: the next engine starts with none.
TEST(SingletonLifetime, ANewEngineStartsWithFreshSingletons) {
    {
        zv::Engine first{zv::EngineConfig{.seed = 1}};
        RoutineContainer::Instance();
    }  // shutting down destroyed the instance, which marks the type destroyed
    zv::Engine second{zv::EngineConfig{.seed = 1}};
    EXPECT_NE(RoutineContainer::Instance(), nullptr);
}

}  // namespace
}  // namespace Ironleaf::DesignPatterns
