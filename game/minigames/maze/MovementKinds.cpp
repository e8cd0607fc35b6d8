// The kinds of moving bodies: the player's trail of nodes, the ghosts' pursuit flags, and the
// yellow ghost's replay of the player's trail.
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/Node.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void Movement::InitPersonType() {
    switch (_personType) {
        case PersonType::Player:
            PlayerMovementList.emplace();
            break;
        case PersonType::Green_Ghost:
            IsAggressiveState = false;
            RestartAggressiveTimer();
            break;
        case PersonType::Yellow_Ghost:
            RaiseGhostReset();
            SetDirection(game::maze::kRight, false);
            break;
        case PersonType::Purple_Ghost:
            IsAggressiveState = false;
            RaiseGhostReset();
            break;
        case PersonType::Default:
        case PersonType::Blue_Ghost:
            break;
    }
}

void Movement::RestartAggressiveTimer() {
    StopRoutine(_aggressiveTimer);
    _aggressiveTimer = StartRoutine([](Movement* self) -> zv::Routine {
        while (true) {
            co_await zv::WaitForSeconds{self->_aggressiveCooldown};
            self->IsAggressiveState = !self->IsAggressiveState;
        }
    }(this));
}

void Movement::RaiseGhostReset() {
    if (Ghost* ghost = GetComponent<Ghost>()) ghost->OnGhostResetStateHandler.Raise();
}

// Once the yellow ghost has reached its target, at the trail's next node it leaves the way the
// player left.
zv::Vector2 Movement::ReplayStep(zv::Vector2 d) {
    if (!IsTargetReached || !_zorbManMovement || !_currentNode) return d;
    const auto& trail = _zorbManMovement->PlayerMovementList;
    if (!trail || _playerMovementDirectionCounter >= static_cast<std::int32_t>(trail->size())) return d;
    const TrailEntry& next = (*trail)[static_cast<size_t>(_playerMovementDirectionCounter)];
    if (!game::maze::SameSpot(_currentNode->Position(), next.first)) return d;
    ++_playerMovementDirectionCounter;
    return next.second;
}

void Movement::OnTriggerEnter2D(zv::Collider2D* other) {
    if (Node* node = other->GetComponent<Node>()) EnterNode(*node);
}

void Movement::OnTriggerExit2D(zv::Collider2D* other) {
    if (Node* node = other->GetComponent<Node>()) LeaveNode(*node);
}

void Movement::EnterNode(Node& node) {
    if (_personType == PersonType::Player) {
        _currentNode = &node;
        auto& trail = PlayerMovementList;
        // Back at the node it last left: that step is undone.
        if (trail && trail->size() >= 2 && game::maze::SameSpot(trail->back().first, node.Position()))
            trail->pop_back();
    } else if (_personType == PersonType::Yellow_Ghost) {
        // Replaying, it leaves the trail's node the player's way and holds at any other one.
        // While it pursues, the pursuit (which hears the node after this) decides alone: stopped
        // here first, a turn it cannot take yet would leave it standing for good.
        _currentNode = &node;
        if (IsTargetReached) SetDirection(game::maze::kNone, false);
    }
}

// Only the node being left is let go: with overlapping areas the other one is still held.
void Movement::LeaveNode(Node& node) {
    if (_currentNode.Get() != &node) return;
    if (_personType == PersonType::Player && PlayerMovementList) {
        auto& trail = *PlayerMovementList;
        if (trail.empty() || !game::maze::SameSpot(trail.back().first, node.Position()))
            trail.emplace_back(node.Position(), direction);
    }
    _currentNode = nullptr;
}
