// Movement of the maze's bodies: the straight run, the waiting turn and the wall test.
#include "game/minigames/maze/Movement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"

#include <optional>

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
    const zv::Vector2 at = rigidbody->position();
    const bool wedged = _stepLength > 0.0f && zv::Vector2::Distance(at, _stepFrom) < 0.1f * _stepLength;
    _stuckSteps = wedged ? _stuckSteps + 1 : 0;
    if (_stuckSteps >= kStuckSteps && IsGhost()) Unstick();
    const zv::Vector2 travel = direction * (speed * speedMultiplier * zv::Time::fixedDeltaTime());
    _stepFrom = at;
    _stepLength = travel.Magnitude();
    rigidbody->MovePosition(at + travel);
}

bool Movement::IsGhost() const {
    return _personType != PersonType::Default && _personType != PersonType::Player;
}

// A ghost pressed against a wall or another ghost, whose waiting turn is not free either (turned
// back inside a corner's area, or two pushing in a corridor), takes a way that is free, not the
// one it is stuck on and back only when there is no other; with none free it goes back anyway.
// The player may stand at a wall (he waits to be told); a ghost standing there would stand for
// good, as nothing else would move it.
void Movement::Unstick() {
    _stuckSteps = 0;
    const zv::Vector2 back = -direction;
    std::optional<zv::Vector2> way;
    for (zv::Vector2 d : {game::maze::kUp, game::maze::kDown, game::maze::kLeft, game::maze::kRight}) {
        if (d == direction || Occupied(d)) continue;
        if (!way || *way == back) way = d;
    }
    SetDirection(way.value_or(back), true);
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
