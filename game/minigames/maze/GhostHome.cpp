#include "game/minigames/maze/GhostHome.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/Movement.h"

#include <algorithm>

void GhostHome::OnEnable() {
    StopExit();
}

void GhostHome::OnDisable() {
    if (!gameObject()->activeInHierarchy() || IsDestroying()) return;
    StopExit();
    _exit = StartRoutine(Exit());
}

void GhostHome::StopExit() {
    StopRoutine(_exit);
    _exit = 0;
}

// Bouncing inside the house: a wall sends the ghost back the way it came.
void GhostHome::OnCollisionEnter2D(const zv::Collision2D& collision) {
    if (!enabled() || !ghost || !ghost->movement) return;
    if (collision.gameObject()->layer() != zv::LayerMask::NameToLayer(kObstacleLayer)) return;
    Movement& movement = *ghost->movement;
    movement.SetDirection(-movement.direction, false);
}

// Straight lines of half a second each, to `inside` and then to `outside`; each frame's point is
// taken before the frame's time is added. Each leg ends on its point, so the ghost sets off along
// the corridor's middle.
zv::Routine GhostHome::Exit() {
    Movement* movement = ghost ? ghost->movement.Get() : nullptr;
    if (movement == nullptr || !inside || !outside) co_return;
    movement->SetDirection(game::maze::kUp, true);
    if (movement->rigidbody) movement->rigidbody->SetIsKinematic(true);
    movement->SetEnabled(false);
    for (zv::Transform* point : {inside.Get(), outside.Get()}) {
        const zv::Vector3 from = transform()->position();
        const zv::Vector3 to = point->position();
        for (float elapsed = 0.0f; elapsed < kExitLegSeconds; elapsed += zv::Time::deltaTime()) {
            ghost->SetPosition(
                zv::Vector3::Lerp(from, to, std::clamp(elapsed / kExitLegSeconds, 0.0f, 1.0f)));
            co_await zv::NextFrame{};
        }
        ghost->SetPosition(to);
    }
    movement->SetDirection({zv::Random::value() < 0.5f ? -1.0f : 1.0f, 0.0f}, true);
    if (movement->rigidbody) movement->rigidbody->SetIsKinematic(false);
    _exit = 0;
    movement->SetEnabled(true);  // its kind's activation rules run now
}
