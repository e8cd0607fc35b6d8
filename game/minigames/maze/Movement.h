#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv {
class Rigidbody2D;
}

class Node;

// Grid movement of the maze's player and ghosts: straight on at `speed` in the current direction,
// a wanted turn that a wall blocks waiting until it is free, and the rules of each kind of body:
// the player's trail of the nodes it left, the ghosts' pursuit flags, and the yellow ghost's
// replay of the player's trail. Units: world units and seconds.
class Movement final : public zv::Component {
public:
    enum class PersonType : std::int32_t {
        Default = 0,
        Player = 1,
        Green_Ghost = 2,
        Blue_Ghost = 3,
        Yellow_Ghost = 4,
        Purple_Ghost = 5,
    };
    // A node the player left, and the way it went.
    using TrailEntry = std::pair<zv::Vector2, zv::Vector2>;

    // ---- scene data ----
    float speed = 8.0f;
    float speedMultiplier = 1.0f;  // 0.5 while a ghost is frightened
    zv::Vector2 initialDirection;
    zv::LayerMask obstacleLayer;  // the walls
    zv::Ref<zv::Rigidbody2D> rigidbody;
    zv::Ref<Movement> _zorbManMovement;  // the player's (the yellow ghost replays its trail)
    PersonType _personType = PersonType::Default;

    // ---- state ----
    zv::Vector2 direction;
    zv::Vector2 nextDirection;  // a turn a wall blocks, retried every frame; zero when none
    zv::Vector3 startingPosition;
    // The player's trail (the player only; made when its movement becomes active).
    std::optional<std::vector<TrailEntry>> PlayerMovementList;
    zv::Ref<Node> _currentNode;  // the node whose area the body is in (player and yellow ghost)
    std::int32_t _playerMovementDirectionCounter = 0;  // the yellow ghost's place in the trail
    bool IsTargetReached = false;
    float _aggressiveCooldown = 15.0f;  // the green ghost's pursuit flips this often
    bool IsAggressiveState = true;

    static constexpr zv::Vector2 kCastSize{0.75f, 0.75f};
    static constexpr float kCastDistance = 1.5f;
    // A ghost that has gone less than a tenth of its way for this many steps is wedged.
    static constexpr int kStuckSteps = 3;

    // Turns to `d` now when forced or free, else keeps it as the waiting turn. The yellow ghost
    // first takes the trail's way at the trail's next node once it has reached its target.
    void SetDirection(zv::Vector2 d, bool forced = false);
    // Whether a wall lies within reach in direction `d` (zero: whether the body stands in one).
    bool Occupied(zv::Vector2 d) const;
    void ResetState();
    void InitPersonType();
    void TargetReached(bool isReached) { IsTargetReached = isReached; }
    void ResetPlayerMovementDirectionCounter() { _playerMovementDirectionCounter = 0; }
    void SetAggressiveState(bool isAggressive) { IsAggressiveState = isAggressive; }
    zv::Vector2 Position() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;
    void OnTriggerExit2D(zv::Collider2D* other) override;

private:
    zv::Vector2 ReplayStep(zv::Vector2 d);
    bool IsGhost() const;
    void Unstick();
    void EnterNode(Node& node);
    void LeaveNode(Node& node);
    void RestartAggressiveTimer();
    void RaiseGhostReset();

    zv::RoutineId _aggressiveTimer = 0;
    // Where the last step set off from, and how far it should have gone.
    zv::Vector2 _stepFrom;
    float _stepLength = 0.0f;
    int _stuckSteps = 0;
};
