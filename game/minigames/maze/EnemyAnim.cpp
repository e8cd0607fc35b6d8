/*
 * Compares the direction of the Movement found up the hierarchy with the shown sprite every frame,
 * and sets a sprite only when the facing differs; without a renderer or a Movement it does
 * nothing.
 */
#include "game/minigames/maze/EnemyAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Movement.h"

void EnemyAnim::Awake() {
    _renderer = GetComponent<zv::SpriteRenderer>();
    _movement = gameObject()->GetComponentInParent<Movement>();
}

void EnemyAnim::Update() {
    if (!_renderer || !_movement) return;
    const zv::Vector2 d = _movement->direction;
    if (d == game::maze::kLeft && _renderer->sprite() != left) {
        _renderer->SetSprite(left);
    } else if (d == game::maze::kRight && _renderer->sprite() != right) {
        _renderer->SetSprite(right);
    }
}
