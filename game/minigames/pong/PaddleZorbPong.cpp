/*
 * Fetches the paddle's body on waking; a reset stops it and returns it to mid-height, keeping its
 * x.
 */
#include "game/minigames/pong/PaddleZorbPong.h"

#include "engine/physics/Rigidbody2D.h"

void PaddleZorbPong::Awake() {
    rigidbody = GetComponent<zv::Rigidbody2D>();
}

void PaddleZorbPong::ResetPosition() {
    if (!rigidbody) return;
    rigidbody->SetVelocity({});
    rigidbody->SetPosition({rigidbody->position().x, 0.0f});
}
