// Movement of the maze's bodies: the straight run, the waiting turn and the wall test.
#include "game/minigames/maze/Movement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"

namespace {

using zv::Physics2D;
using zv::QueryTriggerInteraction;

}  // namespace

void Movement::Awake() {
    startingPosition = transform()->position();
    if (!rigidbody) rigidbody = GetComponent<zv::Rigidbody2D>();
}

void Movement::OnEnable() {
    InitPersonType();
}

void Movement::Start() {
    ResetState();
}

void Movement::ResetState() {
    speedMultiplier = 1.0f;
    direction = initialDirection;
    nextDirection = game::maze::kNone;
    transform()->SetPosition(startingPosition);
    if (rigidbody) {
        rigidbody->SetIsKinematic(false);
        rigidbody->SetPosition(startingPosition.xy());
    }
    SetEnabled(true);
}

zv::Vector2 Movement::Position() const {
    return rigidbody ? rigidbody->position() : transform()->position().xy();
}

void Movement::FixedUpdate() {
    if (!rigidbody) return;
    const zv::Vector2 travel = direction * (speed * speedMultiplier * zv::Time::fixedDeltaTime());
    rigidbody->MovePosition(rigidbody->position() + travel);
}

void Movement::Update() {
    if (!game::maze::IsNone(nextDirection)) SetDirection(nextDirection, false);
}

void Movement::SetDirection(zv::Vector2 d, bool forced) {
    if (_personType == PersonType::Yellow_Ghost) d = ReplayStep(d);
    if (forced || !Occupied(d)) {
        direction = d;
        nextDirection = game::maze::kNone;
    } else {
        nextDirection = d;
    }
}

// A cast misses walls it starts in, so the start is tested on its own first.
bool Movement::Occupied(zv::Vector2 d) const {
    const zv::Vector2 from = Position();
    if (Physics2D::OverlapBox(from, kCastSize, 0.0f, obstacleLayer, QueryTriggerInteraction::Ignore) !=
        nullptr)
        return true;
    if (game::maze::IsNone(d)) return false;
    return static_cast<bool>(Physics2D::BoxCast(from, kCastSize, 0.0f, d, kCastDistance, obstacleLayer,
                                                QueryTriggerInteraction::Ignore));
}
