/*
 * Moves the flyer by hand each frame: a kick replaces the velocity, gravity is added, then
 * position and roll follow from the result. Contacts are passed on to the game manager, whose
 * game-over flag in turn freezes the flyer where it is.
 */
#include "game/minigames/bird/PlayerVimoBird.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/frame/GameSounds.h"
#include "game/minigames/frame/MiniGameControls.h"

// Each activation starts at height zero and at rest; x and z keep their scene values.
void PlayerVimoBird::OnEnable() {
    zv::Vector3 position = transform()->position();
    position.y = 0.0f;
    transform()->SetPosition(position);
    direction = {};
}

void PlayerVimoBird::Update() {
    if (gameManagerVimoBird && gameManagerVimoBird->IsGameOver) return;
    // A key pressed while the game is paused does not kick the flyer once it runs again.
    if (zv::Time::timeScale() > 0.0f && Assets::Scripts::Games::MiniGameControls::ActionPressed()) {
        // Replaces the speed instead of adding to it, so a kick while falling at -8 still gives 5.
        direction = {0.0f, strength, 0.0f};
        if (gameManagerVimoBird)
            Assets::Scripts::Games::PlayEffect(gameManagerVimoBird->_effects, game::art::Sound::Flap);
    }
    const float dt = zv::Time::deltaTime();
    direction.y += gravity * dt;
    transform()->SetPosition(transform()->position() + direction * dt);
    zv::Vector3 angles = transform()->eulerAngles();
    // Rising at 5 rolls the flyer by 25 degrees, falling at -10 by -50.
    angles.z = direction.y * tilt;
    transform()->SetEulerAngles(angles);
}

void PlayerVimoBird::OnTriggerEnter2D(zv::Collider2D* other) {
    if (!gameManagerVimoBird || other == nullptr) return;
    if (other->CompareTag("Obstacle")) {
        gameManagerVimoBird->GameOver();
    } else if (other->CompareTag("Scoring")) {
        gameManagerVimoBird->IncreaseScore();
    }
}
