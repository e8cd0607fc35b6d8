#include "game/minigames/pong/ScoringZoneZorbPong.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/pong/BallZorbPong.h"
#include "game/minigames/pong/GameManagerZorbPong.h"

void ScoringZoneZorbPong::OnCollisionEnter2D(const zv::Collision2D& collision) {
    // Only the ball scores: a paddle pushed into a goal is not a point.
    if (!gameManager || collision.rigidbody == nullptr ||
        collision.rigidbody->GetComponent<BallZorbPong>() == nullptr)
        return;
    if (leftOrRight) {
        gameManager->ComputerScores();
    } else {
        gameManager->PlayerScores();
    }
}
