#include "game/minigames/maze/Ghost.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/GhostChase.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/GhostHome.h"
#include "game/minigames/maze/GhostScatter.h"
#include "game/minigames/maze/Movement.h"

void Ghost::Awake() {
    movement = GetComponent<Movement>();
    home = GetComponent<GhostHome>();
    scatter = GetComponent<GhostScatter>();
    chase = GetComponent<GhostChase>();
    frightened = GetComponent<GhostFrightened>();
}

// The walk out of the house and the exit timer of the last round stop first, or they would move
// the ghost after it has been put back.
void Ghost::ResetState() {
    StopRoutine(_homeTimer);
    _homeTimer = 0;
    if (home) home->StopExit();
    gameObject()->SetActive(true);
    if (movement) movement->ResetState();
    if (home && initialBehavior.Get() != home.Get()) home->Disable();
    if (initialBehavior) initialBehavior->Enable(initialBehavior->duration);
    if (_isStartHomeBehavior && home) {
        // Only the flag: home's own pending end stays as it is.
        _homeTimer = Invoke([this] { home->SetEnabled(false); }, _timeToExitHome);
    }
}

// The body moves with the picture at once: a move left for the next step would pull it back.
void Ghost::SetPosition(zv::Vector3 position) {
    if (movement && movement->rigidbody) {
        movement->rigidbody->SetPosition(position.xy());
        return;
    }
    zv::Transform* t = transform();
    t->SetPosition({position.x, position.y, t->position().z});
}

void Ghost::OnCollisionEnter2D(const zv::Collision2D& collision) {
    if (collision.CompareTag("ZorbMan")) {
        GameManager* game = GameManager::Instance();
        if (game == nullptr) return;
        if (frightened && frightened->IsOn()) {
            game->GhostEaten(this);
            OnGhostResetStateHandler.Raise();
            if (movement) movement->InitPersonType();
        } else {
            game->ZorbManEaten();
        }
    } else if (collision.CompareTag(kTag)) {
        TurnBack();
        if (Ghost* other = collision.gameObject()->GetComponent<Ghost>()) _touching.emplace_back(other);
    }
}

void Ghost::OnCollisionExit2D(const zv::Collision2D& collision) {
    const Ghost* other = collision.gameObject()->GetComponent<Ghost>();
    std::erase_if(_touching, [other](const zv::Ref<Ghost>& g) { return !g || g.Get() == other; });
}

// Turned back when they met, two ghosts may be sent at each other again (a junction's choice)
// while still touching; they would push and stand for good. So a ghost heading into one it
// touches turns back again.
void Ghost::FixedUpdate() {
    if (!movement || _touching.empty()) return;
    const zv::Vector2 at = transform()->position().xy();
    for (const zv::Ref<Ghost>& other : _touching) {
        if (!other) continue;
        const zv::Vector2 towards = other->transform()->position().xy() - at;
        if (zv::Vector2::Dot(movement->direction, towards) > 0.0f) {
            TurnBack();
            return;
        }
    }
}

void Ghost::TurnBack() {
    if (!movement) return;
    const zv::Vector2 d = movement->direction;
    const bool cardinal =
        d == game::maze::kUp || d == game::maze::kDown || d == game::maze::kLeft || d == game::maze::kRight;
    if (cardinal) movement->SetDirection(-d, false);
}
