#include "game/minigames/pong/BallZorbPong.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/frame/GameSounds.h"

void BallZorbPong::Awake() {
    rigidbody = GetComponent<zv::Rigidbody2D>();
}

void BallZorbPong::OnCollisionEnter2D(const zv::Collision2D&) {
    Assets::Scripts::Games::PlayEffect(_effects, game::art::Sound::Bounce);
}

void BallZorbPong::ResetPosition() {
    if (!rigidbody) return;
    rigidbody->SetVelocity({});
    rigidbody->SetPosition({0.0f, 0.0f});
}

void BallZorbPong::AddStartingForce() {
    if (!rigidbody) return;
    const float horizontal = zv::Random::value() < 0.5f ? -speed : speed;
    const float vertical = zv::Random::value() < 0.5f ? speed * zv::Random::Range(-1.0f, -0.5f)
                                                      : speed * zv::Random::Range(0.5f, 1.0f);
    // The velocity a push over one step would give. Set at once: a force would be lost in a step
    // of no length, as the help panel's stopped time makes it.
    const float perStep = zv::Time::fixedDeltaTime() / rigidbody->mass();
    rigidbody->SetVelocity({horizontal * perStep, vertical * perStep});
}
