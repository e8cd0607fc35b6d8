/*
 * Loads the jump scene for each test and gives short ways to reach its live objects. The
 * constructor does the loading, after which the static accessors look their object up afresh on
 * every call, through the character's static instance, the main camera's components or an object's
 * name. Nothing is cached, so they keep working after a test reloads the scene. They dereference
 * what they find unchecked, so they need the scene to be loaded.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "game/analytics/AnalyticsService.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/jump/CameraFollow.h"
#include "game/minigames/jump/JumpAutopilot.h"
#include "game/minigames/jump/Jumper.h"
#include "game/minigames/jump/PlatformSpawner.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SceneQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace jump_test {

using Assets::Scripts::Games::DeathMenuController;
using Assets::Scripts::Zorb_Jump::BrokenPlatform;
using Assets::Scripts::Zorb_Jump::HqdEnemy;
using Assets::Scripts::Zorb_Jump::HqdProjectile;
using Assets::Scripts::Zorb_Jump::Platform;
using Assets::Scripts::Zorb_Jump::PlatformType;
using Assets::Scripts::Zorb_Jump::Trampoline;
using Assets::Src::Scripts::Zorb_Jump::CameraFollow;
using Assets::Src::Scripts::Zorb_Jump::JumpAutopilot;
using Assets::Src::Scripts::Zorb_Jump::Jumper;
using Assets::Src::Scripts::Zorb_Jump::PlatformSpawner;
using game::test::Sent;
using game::test::TextOf;

// The jump scene as the game opens it after the first visit (no help panel), over the services.
class JumpTest : public game::test::PlayTest {
protected:
    static constexpr int kFps = 50;  // one physics step a frame

    JumpTest() {
        // Stored before the load, so that the scene already finds it when it opens.
        zv::Prefs::SetInt("infoMiniGame1", 1);
        Load("ZorbJump");
        // Derived fixtures' constructors run after this frame, so they can already reach into the
        // pools.
        Frames(1);
    }

    static Jumper& jumper() { return *Jumper::Instance; }
    static zv::GameObject& camera() { return *zv::Camera::main()->gameObject(); }
    static PlatformSpawner& spawner() { return *camera().GetComponent<PlatformSpawner>(); }
    static CameraFollow& follow() { return *camera().GetComponent<CameraFollow>(); }
    static JumpAutopilot& autopilot() { return *camera().GetComponent<JumpAutopilot>(); }
    static DeathMenuController& menu() {
        return *zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
    }
    static int Score() { return zv::Prefs::GetInt(CameraFollow::kScoreKey); }
    template <typename T>
    static int Active(const Assets::Scripts::Common::ObjectPooler<T>& pool) {
        // Objects given back stay in the pool's list switched off, so this can be less than the
        // list's size.
        return static_cast<int>(std::count_if(pool.PoolList().begin(), pool.PoolList().end(),
                                              [](const auto& p) { return p->gameObject()->activeSelf(); }));
    }
    // Plays until the play is over or `seconds` have gone.
    void PlayFor(double seconds) {
        // The limit is in frames: 5 seconds make 250. The result is dropped, so callers check
        // IsGameOver() themselves.
        engine().RunUntil([] { return follow().IsGameOver(); }, static_cast<int>(seconds * kFps));
    }
};

}  // namespace jump_test
