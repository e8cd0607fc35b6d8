#include "game/minigames/bird/PipesVimoBird.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/minigames/bird/GameManagerVimoBird.h"

void PipesVimoBird::Init(GameManagerVimoBird* gameManager) {
    _gameManagerVimoBird = gameManager;
}

void PipesVimoBird::Start() {
    // One unit past the screen's left edge, where the whole pair is out of sight.
    if (const zv::Camera* camera = zv::Camera::main()) leftEdge = camera->WorldBounds().xMin() - 1.0f;
}

void PipesVimoBird::Update() {
    if (_gameManagerVimoBird && _gameManagerVimoBird->IsGameOver) return;
    transform()->Translate({-speed * zv::Time::deltaTime(), 0.0f, 0.0f});
    if (transform()->position().x < leftEdge) gameObject()->SetActive(false);
}
