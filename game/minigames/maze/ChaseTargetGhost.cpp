#include "game/minigames/maze/ChaseTargetGhost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/Node.h"

namespace Assets::Scripts::ZorbMan {

void ChaseTargetGhost::Awake() {
    _ghost = GetComponent<Ghost>();
}

void ChaseTargetGhost::OnEnable() {
    if (_ghost) _ghost->OnGhostResetStateHandler.Add(this, &ChaseTargetGhost::ResetState);
    if (GameManager* game = GameManager::Instance(); game != nullptr && _isAggressiveStateForced)
        game->OnTriggerTargetChanged.Add(this, &ChaseTargetGhost::ForceMoveToTarget);
}

void ChaseTargetGhost::OnDisable() {
    if (_ghost) _ghost->OnGhostResetStateHandler.RemoveAll(this);
    if (GameManager* game = GameManager::Instance()) game->OnTriggerTargetChanged.RemoveAll(this);
}

void ChaseTargetGhost::Start() {
    ResetState();
}

void ChaseTargetGhost::ResetState() {
    _isForcedChase = true;
    if (!_ghost || !_ghost->movement) return;
    _ghost->movement->TargetReached(false);
    _ghost->movement->ResetPlayerMovementDirectionCounter();
}

// The marker ahead of the player moved: a ghost that had reached its target takes up the chase
// from the last area it entered (none yet: it waits for the next one).
void ChaseTargetGhost::ForceMoveToTarget() {
    if (!_ghost || !_ghost->movement || !_ghost->movement->IsTargetReached) return;
    _isForcedChase = true;
    _ghost->movement->TargetReached(false);
    if (_latestNodeCollision) Pursue(*_latestNodeCollision);
}

void ChaseTargetGhost::OnTriggerEnter2D(zv::Collider2D* other) {
    if (!_ghost || !_ghost->movement) return;
    if (_ghost->movement->IsAggressiveState) {
        Pursue(*other);
    } else if (const Node* junction = other->GetComponent<Node>()) {
        Wander(*junction);
    }
}

void ChaseTargetGhost::Pursue(zv::Collider2D& area) {
    Movement& movement = *_ghost->movement;
    _latestNodeCollision = &area;
    if (!_isForcedChase || !_target) return;
    const zv::Vector3 target = _target->position();
    const zv::Vector3 self = transform()->position();
    if (zv::Vector2::Distance(self.xy(), target.xy()) <= _minimalTargetDistance) {
        _isForcedChase = false;
        movement.TargetReached(true);
        movement.SetDirection(game::maze::kNone, false);
        return;
    }
    if (const Node* junction = area.GetComponent<Node>()) {
        if (!junction->availableDirections.empty())
            movement.SetDirection(Nearest(junction->availableDirections, self, target), false);
        return;
    }
    // Taken up again while standing where it had reached its target, away from a junction: it
    // sets off along its corridor towards the target instead of waiting for an area it will never
    // reach standing still.
    if (game::maze::IsNone(movement.direction)) {
        std::vector<zv::Vector2> open;
        for (zv::Vector2 d : {game::maze::kUp, game::maze::kDown, game::maze::kLeft, game::maze::kRight})
            if (!movement.Occupied(d)) open.push_back(d);
        if (!open.empty()) movement.SetDirection(Nearest(open, self, target), false);
    }
}

// The exit that brings the ghost nearest the target one unit on; a tie keeps the earlier exit.
zv::Vector2 ChaseTargetGhost::Nearest(const std::vector<zv::Vector2>& exits, zv::Vector3 self,
                                      zv::Vector3 target) {
    zv::Vector2 best = exits.front();
    float bestDistance = -1.0f;
    for (zv::Vector2 d : exits) {
        const zv::Vector3 gap = target - (self + zv::Vector3(d));
        const float distance = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
        if (bestDistance < 0.0f || distance < bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

void ChaseTargetGhost::Wander(const Node& junction) {
    const auto& exits = junction.availableDirections;
    if (exits.empty()) return;
    size_t index = static_cast<size_t>(zv::Random::Range(0, static_cast<int>(exits.size())));
    if (exits[index] == -_ghost->movement->direction && exits.size() > 1) index = (index + 1) % exits.size();
    _ghost->movement->SetDirection(exits[index], false);
}

}  // namespace Assets::Scripts::ZorbMan
