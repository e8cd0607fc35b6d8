/*
 * Casts a ray along the ghost's heading each physics step and turns the movement's aggressive flag
 * on when the player is the first solid thing hit. A delayed call turns it off again, and its id
 * doubles as the mark of a running pursuit. The ghost's reset event cancels both.
 */
#include "game/minigames/maze/RaycastEyes.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/SightRay.h"

namespace Assets::Scripts::ZorbMan {

void RaycastEyes::Awake() {
    if (!_ghost) _ghost = GetComponent<Ghost>();
    if (!_movement) _movement = GetComponent<Movement>();
}

void RaycastEyes::OnEnable() {
    if (_ghost) _ghost->OnGhostResetStateHandler.Add(this, &RaycastEyes::Init);
}

void RaycastEyes::OnDisable() {
    if (_ghost) _ghost->OnGhostResetStateHandler.RemoveAll(this);
}

void RaycastEyes::Init() {
    if (_movement) _movement->SetAggressiveState(false);
    // The pending call must go too, or it would cut short a pursuit begun after the reset.
    StopRoutine(_aggressionRun);
    _aggressionRun = 0;
}

// A sighting starts one run of pursuit; a second one during the run does not make it longer.
void RaycastEyes::FixedUpdate() {
    if (!_isAbleToRay || !_movement || _movement->IsAggressiveState) return;
    const auto hit =
        game::maze::SightRay(*this, _movement->Position(), _movement->direction, kSightLength, _layerMask);
    // A wall nearer than the player is the hit and hides him. The run check still matters when
    // something else has cleared the flag before the time is up.
    if (!hit || !hit->collider->CompareTag("ZorbMan") || IsAggressionRunning()) return;
    _movement->SetAggressiveState(true);
    _aggressionRun = Invoke(
        [this] {
            _aggressionRun = 0;
            if (_movement) _movement->SetAggressiveState(false);
        },
        _aggressiveDuration);
}

void RaycastEyes::OnTriggerEnter2D(zv::Collider2D* other) {
    if (other->CompareTag(kBlindZoneTag)) _isAbleToRay = false;
}

void RaycastEyes::OnTriggerExit2D(zv::Collider2D* other) {
    if (other->CompareTag(kBlindZoneTag)) _isAbleToRay = true;
}

}  // namespace Assets::Scripts::ZorbMan
