#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

class GhostBehavior;
class GhostChase;
class GhostFrightened;
class GhostHome;
class GhostScatter;
class Movement;

// A ghost of the maze: its movement and its four timed behaviours, its reset at every round, and
// what its touch does: it catches the player, or is eaten while frightened; two ghosts that meet
// both turn back.
class Ghost final : public zv::Component {
public:
    // ---- the ghost's own components, looked up when it wakes ----
    zv::Ref<Movement> movement;
    zv::Ref<GhostHome> home;
    zv::Ref<GhostScatter> scatter;
    zv::Ref<GhostChase> chase;
    zv::Ref<GhostFrightened> frightened;

    // ---- scene data ----
    zv::Ref<GhostBehavior> initialBehavior;  // started at every reset (may be empty)
    std::int32_t points = 10;
    bool _isStartHomeBehavior = false;  // a reset also starts the home-exit timer
    float _timeToExitHome = 0.0f;

    // Raised when the ghost is eaten and on some kinds' activation; the pursuit listens.
    zv::HandlerList<> OnGhostResetStateHandler;

    static constexpr const char* kTag = "Ghost";

    void ResetState();
    // Moves the ghost to x and y of `position`; its own z stays.
    void SetPosition(zv::Vector3 position);

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
    void OnCollisionExit2D(const zv::Collision2D& collision) override;

private:
    void TurnBack();

    zv::RoutineId _homeTimer = 0;
    std::vector<zv::Ref<Ghost>> _touching;  // the ghosts this one is in contact with
};
