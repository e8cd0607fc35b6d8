/*
 * Chooses one sprite for both wings after the frame's updates, so they match the speed the flyer
 * has just reached.
 */
#include "game/minigames/bird/FlyerWings.h"

#include "engine/render/SpriteRenderer.h"
#include "game/minigames/bird/PlayerVimoBird.h"

void FlyerWings::LateUpdate() {
    if (!_player) return;
    const std::shared_ptr<zv::Sprite>& look = _player->direction.y > kRisingSpeed ? _up : _down;
    for (const auto& wing : _wings)
        if (wing) wing->SetSprite(look);
}
