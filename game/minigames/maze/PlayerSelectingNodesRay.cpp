#include "game/minigames/maze/PlayerSelectingNodesRay.h"

#include "engine/core/GameObject.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/SightRay.h"

namespace Assets::Scripts::ZorbMan {

// The hit on the wall face, rounded to tenths, half a tile back towards the player: the centre of
// the last tile before the wall.
void PlayerSelectingNodesRay::FixedUpdate() {
    if (!_movement || !_rayPointer) return;
    const zv::Vector2 d = _movement->direction;
    const auto hit = game::maze::SightRay(*this, _movement->Position(), d, kRayLength, _layerMask);
    if (!hit) return;
    const zv::Vector2 p = game::maze::RoundToTenths(hit->point) - d * 0.5f;
    if (game::maze::SameSpot(p, _rayPointer->position().xy())) return;
    _rayPointer->SetPosition({p.x, p.y, 0.0f});
    if (GameManager* game = GameManager::Instance()) game->OnTriggerTargetChanged.Raise();
}

}  // namespace Assets::Scripts::ZorbMan
