#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

// Where a mini-game is tested: a headless engine whose every frame is one physics step (0.02 s),
// seed 1, with input, physics, UI and sound, the game's scenes registered, and fingers and keys
// that go through the same checks as the automation script.
//   Load("ZorbJump");             // as --scene ZorbJump: over the services, the profile loaded
//   ASSERT_TRUE(Tap("PauseButtonOn"));
//   Hold(zv::KeyCode::LeftArrow); Seconds(1.5); Release(zv::KeyCode::LeftArrow);
class PlayTest : public ::testing::Test, public TestWorld {
protected:
    PlayTest() : TestWorld(zv::EngineConfig{.frameTime = zv::Time::kDefaultFixedDeltaTime, .seed = 1}) {
        AddSystems();
    }

    // A new engine on the same folder (the next run of the game), with the same systems.
    void Restart() {
        StartEngine();
        AddSystems();
    }
    // Starts `scene` as the first scene of a run and runs frames until its profile has loaded.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine().Scenes().LoadNow(scene)) << scene;
        ASSERT_TRUE(engine().RunUntil(
            [] { return DataService::Instance() && DataService::Instance()->IsLoaded(); }, 600))
            << "the profile of " << scene << " did not load";
    }
    void Frames(int n) { engine().RunFrames(n); }
    // Simulated seconds, whole frames.
    void Seconds(double seconds) {
        engine().RunFrames(static_cast<int>(seconds / engine().Config().frameTime + 0.5));
    }

    // Keys as a player presses them; Tap (the world's) is a finger.
    void Key(zv::KeyCode key) { zv::test::Key(engine(), key); }
    void Hold(zv::KeyCode key) { zv::test::Hold(engine(), key); }
    void Release(zv::KeyCode key) { zv::test::Release(engine(), key); }

private:
    void AddSystems() {
        engine().System<zv::Input>();
        engine().System<zv::Physics2D>();
        engine().System<zv::UISystem>();
        engine().System<zv::AudioSystem>();
        RegisterGameScenes(engine().Scenes());
    }
};

}  // namespace game::test
