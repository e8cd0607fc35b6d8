/*
 * Replaces the plain pellet's report with PowerPelletEaten; the inherited trigger still decides
 * when.
 */
#include "game/minigames/maze/PowerPellet.h"

#include "game/minigames/maze/GameManager.h"

void PowerPellet::Eat() {
    if (GameManager* game = GameManager::Instance()) game->PowerPelletEaten(this);
}
