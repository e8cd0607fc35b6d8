#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/runner/Car.h"
#include "game/minigames/runner/Coin.h"
#include "game/minigames/runner/Gem.h"
#include "game/minigames/runner/Player.h"
#include "game/minigames/runner/Road.h"
#include "game/minigames/runner/RoadController.h"
#include "tests/support/ArcadeBots.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SceneQueries.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace runner_test {

using Assets::Scripts::Games::DeathMenuController;
using game::test::Sent;
namespace Run = Assets::Src::Scripts::Zorb_Run;

// The "ZorbRun" scene as the game starts it, played from the keyboard.
class RunnerTest : public game::test::PlayTest {
protected:
    void Open(bool seenBefore = true) {
        zv::Prefs::SetInt("infoMiniGame2", seenBefore ? 1 : 0);
        Load("ZorbRun");
        player = zv::GameObject::Find("Player")->GetComponent<Player>();
        controller = zv::GameObject::Find("RoadController")->GetComponent<Run::RoadController>();
        menu = zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
        body = player->_rigidbody.Get();
    }

    float PlayerX() const { return body->position().x; }
    // The active instances of a pool, nearest first.
    template <typename T>
    static std::vector<T*> Active(const Run::RoadController::Pool<T>& pool) {
        std::vector<T*> active;
        for (const auto& item : pool.PoolList())
            if (item->gameObject()->activeSelf()) active.push_back(item.Get());
        std::sort(active.begin(), active.end(),
                  [](T* a, T* b) { return a->transform()->position().x < b->transform()->position().x; });
        return active;
    }
    // A player who presses Space once when the next car is 3.5 units ahead (and never jumps
    // twice), for `seconds` or until the play is over; `each` runs after every frame.
    void PlayByBot(
        double seconds, const std::function<void()>& each = [] {}) {
        game::test::TapKeyWhen(
            engine(), zv::KeyCode::Space, static_cast<int>(seconds / engine().Config().frameTime),
            [this] { return game::test::RunnerShouldJump(*controller, *player); },
            [this] { return player->IsGameOver(); }, each);
    }

    Player* player = nullptr;
    Run::RoadController* controller = nullptr;
    DeathMenuController* menu = nullptr;
    zv::Rigidbody2D* body = nullptr;
};

}  // namespace runner_test
