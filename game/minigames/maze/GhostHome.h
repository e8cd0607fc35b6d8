#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/maze/GhostBehavior.h"

namespace zv {
class Transform;
}

// The ghost house: while home is on the ghost bounces off the house's walls; when it ends the
// ghost walks out through the door (to `inside`, then to `outside`, half a second each) and sets
// off left or right.
class GhostHome final : public GhostBehavior {
public:
    zv::Ref<zv::Transform> inside;   // a point inside the house
    zv::Ref<zv::Transform> outside;  // the point just outside its door

    static constexpr float kExitLegSeconds = 0.5f;
    static constexpr const char* kObstacleLayer = "Obstacle";

    // Stops the walk out, where it is.
    void StopExit();
    bool IsExiting() const { return _exit != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;

private:
    zv::Routine Exit();

    zv::RoutineId _exit = 0;
};
