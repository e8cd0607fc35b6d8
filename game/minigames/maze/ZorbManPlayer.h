#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace zv {
class Collider2D;
class SpriteRenderer;
}  // namespace zv

class Movement;
class Node;

// The maze's player. A wish for a direction is kept and tried at every node the player reaches:
// once the player stands on the node's centre (within the grid snap) it turns there when the node
// has that exit; the way back is taken at once. It faces the way it runs, and vanishes and stops
// when a ghost catches it.
class ZorbManPlayer final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<zv::Collider2D> collider;
    zv::Ref<Movement> movement;
    zv::Ref<zv::SpriteRenderer> _image;

    // ---- state ----
    zv::Vector2 NextDirection;         // the direction asked for last
    bool _isNodeTriggerEnter = false;  // a turn check is pending
    zv::Ref<Node> _node;               // the node whose area the player is in

    void ResetState();
    void DeathSequence();
    void SetNextDirection(zv::Vector2 direction);
    // Caught and waiting for the round to start again.
    bool IsDead() const { return !enabled(); }

    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;
    void OnTriggerExit2D(zv::Collider2D* other) override;
};
