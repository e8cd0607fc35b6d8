#include "game/minigames/maze/ZorbManPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/Node.h"

void ZorbManPlayer::ResetState() {
    NextDirection = game::maze::kRight;
    SetEnabled(true);
    if (collider) collider->SetEnabled(true);
    if (_image) _image->SetEnabled(true);
    if (movement) movement->ResetState();
    gameObject()->SetActive(true);
}

void ZorbManPlayer::DeathSequence() {
    SetEnabled(false);
    if (collider) collider->SetEnabled(false);
    if (movement) movement->SetEnabled(false);
    if (_image) _image->SetEnabled(false);
}

// The way back is taken at once, wherever the player is: a corridor is always open behind him,
// and a player who sees a ghost ahead must be able to flee. Other wishes wait for a node.
void ZorbManPlayer::SetNextDirection(zv::Vector2 direction) {
    NextDirection = direction;
    if (_node) _isNodeTriggerEnter = true;  // a new wish is tried again on this node
    if (!IsDead() && movement && !game::maze::IsNone(direction) && direction == -movement->direction)
        movement->SetDirection(direction, false);
}

// On the node's centre (within the grid snap) the wish is tried once; a node without that exit
// drops it until the next wish or the next node.
void ZorbManPlayer::FixedUpdate() {
    if (!_isNodeTriggerEnter || !_node || !movement) return;
    if (!game::maze::SameSpot(game::maze::SnapToHalf(movement->Position()), _node->Position())) return;
    _isNodeTriggerEnter = false;
    if (_node->Offers(NextDirection)) movement->SetDirection(NextDirection, false);
}

void ZorbManPlayer::Update() {
    if (!movement || !_image) return;
    if (movement->direction.x < 0.0f) {
        _image->SetFlipX(true);
    } else if (movement->direction.x > 0.0f) {
        _image->SetFlipX(false);
    }
}

void ZorbManPlayer::OnTriggerEnter2D(zv::Collider2D* other) {
    if (Node* node = other->GetComponent<Node>()) {
        _node = node;
        _isNodeTriggerEnter = true;
    }
}

// Only the node being left is let go: with overlapping areas the other one is still held.
void ZorbManPlayer::OnTriggerExit2D(zv::Collider2D* other) {
    Node* node = other->GetComponent<Node>();
    if (node == nullptr || _node.Get() != node) return;
    _node = nullptr;
    _isNodeTriggerEnter = false;
}
