/*
 * Slows the ghost while it is on, tracks when the fright ends, and sends an eaten ghost home; the
 * points for it are counted in Ghost's own collision handler.
 */
#include "game/minigames/maze/GhostFrightened.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostHome.h"
#include "game/minigames/maze/Movement.h"

#include <algorithm>

void GhostFrightened::Enable(float seconds) {
    GhostBehavior::Enable(seconds);
    // Set anew at each call, in step with the restarted timer.
    _endsAt = zv::Time::time() + seconds;
}

void GhostFrightened::Disable() {
    GhostBehavior::Disable();
    _endsAt = 0.0;
}

float GhostFrightened::SecondsLeft() const {
    if (!IsOn()) return 0.0f;
    // Clamped, since the timer may fire slightly after the end time has passed.
    return static_cast<float>(std::max(0.0, _endsAt - zv::Time::time()));
}

void GhostFrightened::OnEnable() {
    eaten = false;
    if (ghost && ghost->movement) ghost->movement->speedMultiplier = kSpeedMultiplier;
}

void GhostFrightened::OnDisable() {
    eaten = false;
    if (ghost && ghost->movement) ghost->movement->speedMultiplier = 1.0f;
}

// Eaten: back into the house at once, to stay there as long as a fright lasts.
void GhostFrightened::OnCollisionEnter2D(const zv::Collision2D& collision) {
    if (!IsOn() || !collision.CompareTag("ZorbMan") || !ghost || !ghost->home) return;
    eaten = true;
    if (ghost->home->inside) ghost->SetPosition(ghost->home->inside->position());
    // Uses this component's own duration, not the seconds passed to Enable.
    ghost->home->Enable(duration);
}
