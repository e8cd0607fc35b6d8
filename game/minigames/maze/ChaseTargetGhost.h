#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

class Ghost;
class Node;

namespace zv {
class Collider2D;
class Transform;
}  // namespace zv

namespace Assets::Scripts::ZorbMan {

// Which way a ghost turns, decided whenever it enters a trigger area: pursuing, at a junction it
// takes the exit that brings it nearest `_target` (ties to the earlier of up, down, left, right;
// turning back allowed) and it stops once within reach of it; wandering, it takes a random exit
// other than back. A ghost whose pursuit is forced takes up the chase again whenever the marker
// ahead of the player moves.
class ChaseTargetGhost final : public zv::Component {
public:
    // ---- scene data ----
    float _minimalTargetDistance = 1.0f;
    zv::Ref<zv::Transform> _target;
    bool _isAggressiveStateForced = false;

    // ---- state ----
    bool _isForcedChase = true;  // the pursuit is armed
    zv::Ref<Ghost> _ghost;
    zv::Ref<zv::Collider2D> _latestNodeCollision;  // the last area entered while pursuing

    void ResetState();
    void ForceMoveToTarget();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;

private:
    void Pursue(zv::Collider2D& area);
    void Wander(const Node& junction);
    static zv::Vector2 Nearest(const std::vector<zv::Vector2>& exits, zv::Vector3 self, zv::Vector3 target);
};

}  // namespace Assets::Scripts::ZorbMan
