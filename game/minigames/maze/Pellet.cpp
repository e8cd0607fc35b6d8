/*
 * When a collider tagged ZorbMan enters, the pellet reports itself to the game manager through
 * Eat, which subclasses override.
 */
#include "game/minigames/maze/Pellet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/maze/GameManager.h"

void Pellet::OnTriggerEnter2D(zv::Collider2D* other) {
    if (other->CompareTag("ZorbMan")) Eat();
}

void Pellet::Eat() {
    if (GameManager* game = GameManager::Instance()) game->PelletEaten(this);
}
