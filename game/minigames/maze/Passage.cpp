/*
 * Moves the body behind an entering collider to the connection point; without a body or a
 * connection, nothing happens.
 */
#include "game/minigames/maze/Passage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void Passage::OnTriggerEnter2D(zv::Collider2D* other) {
    zv::Rigidbody2D* body = other->attachedRigidbody();
    if (body == nullptr || !connection) return;
    body->SetPosition(connection->position().xy());  // the body and its picture, keeping z
}
