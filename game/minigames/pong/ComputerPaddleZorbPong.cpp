#include "game/minigames/pong/ComputerPaddleZorbPong.h"

#include "engine/physics/Rigidbody2D.h"

namespace {

// Up towards a target above, down towards one below, nothing when level.
float Towards(float target, float from) {
    if (target > from) return 1.0f;
    return target < from ? -1.0f : 0.0f;
}

}  // namespace

void ComputerPaddleZorbPong::FixedUpdate() {
    if (!rigidbody) return;
    const float y = rigidbody->position().y;
    const bool coming = ball && ball->gameObject()->activeInHierarchy() && ball->velocity().x > 0.0f;
    const float target = coming ? ball->position().y : 0.0f;
    rigidbody->AddForce({0.0f, Towards(target, y) * speed});
}
