#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/pong/BallZorbPong.h"
#include "game/minigames/pong/GameManagerZorbPong.h"
#include "game/minigames/pong/PaddleZorbPong.h"
#include "tests/support/ArcadeBots.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SceneQueries.h"

namespace pong_test {

using Assets::Scripts::Games::DeathMenuController;
using game::test::Sent;
using game::test::Shown;

// The "ZorbPong" scene as the game starts it, played with a finger on the field.
class PongTest : public game::test::PlayTest {
protected:
    void Open(bool seenBefore = true) {
        zv::Prefs::SetInt("infoMiniGame5", seenBefore ? 1 : 0);
        Load("ZorbPong");
        manager = zv::GameObject::Find("GameManagerZorbPong")->GetComponent<GameManagerZorbPong>();
        menu = zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
        ball = manager->ball->GetComponent<zv::Rigidbody2D>();
        player = manager->playerPaddle->rigidbody.Get();
        computer = manager->computerPaddle->rigidbody.Get();
    }

    bool PlayOver() const {
        return menu->_deathMenuReward->activeInHierarchy() || menu->_deathMenuDefault->activeInHierarchy();
    }
    // A finger put on the player's paddle that follows the ball's height, for `seconds` or until
    // the play is over; then it lifts.
    void TrackTheBall(double seconds) {
        game::test::TrackWithFinger(engine(), *player, *ball,
                                    static_cast<int>(seconds / engine().Config().frameTime),
                                    [this] { return PlayOver(); });
    }
    // Frames until the play ends, at most `seconds`.
    void Idle(double seconds) {
        const int frames = static_cast<int>(seconds / engine().Config().frameTime);
        for (int i = 0; i < frames && !PlayOver(); ++i) Frames(1);
    }

    GameManagerZorbPong* manager = nullptr;
    DeathMenuController* menu = nullptr;
    zv::Rigidbody2D* ball = nullptr;
    zv::Rigidbody2D* player = nullptr;
    zv::Rigidbody2D* computer = nullptr;
};

}  // namespace pong_test
