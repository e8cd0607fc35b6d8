/*
 * Hands over to the chase with the chase's own duration, unless the ghost is inactive or being
 * destroyed.
 */
#include "game/minigames/maze/GhostScatter.h"

#include "engine/core/GameObject.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostChase.h"

void GhostScatter::OnDisable() {
    if (!gameObject()->activeInHierarchy() || IsDestroying() || !ghost || !ghost->chase) return;
    ghost->chase->Enable(ghost->chase->duration);
}
