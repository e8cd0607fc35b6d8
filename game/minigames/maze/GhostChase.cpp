/*
 * Starts the scatter whenever the chase is switched off, unless the ghost's object is inactive or
 * being destroyed.
 */
#include "game/minigames/maze/GhostChase.h"

#include "engine/core/GameObject.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostScatter.h"

void GhostChase::OnDisable() {
    if (!gameObject()->activeInHierarchy() || IsDestroying() || !ghost || !ghost->scatter) return;
    ghost->scatter->Enable(ghost->scatter->duration);
}
