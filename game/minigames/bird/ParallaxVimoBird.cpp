#include "game/minigames/bird/ParallaxVimoBird.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/bird/GameManagerVimoBird.h"

#include <cmath>

void ParallaxVimoBird::Awake() {
    meshRenderer = GetComponent<zv::SpriteRenderer>();
}

void ParallaxVimoBird::Update() {
    if (!meshRenderer || (_gameManagerVimoBird && _gameManagerVimoBird->IsGameOver)) return;
    zv::Vector2 offset = meshRenderer->tileOffset();
    // Only the fraction shows; keeping it small keeps it exact over a long play.
    offset.x = std::fmod(offset.x + animationSpeed * zv::Time::deltaTime(), 1.0f);
    meshRenderer->SetTileOffset(offset);
}
