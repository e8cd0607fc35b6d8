/*
 * Pairs the enabled flag with one delayed Disable; Enable cancels the earlier call before
 * scheduling its own, so the time counts from the latest Enable.
 */
#include "game/minigames/maze/GhostBehavior.h"

#include "engine/core/GameObject.h"
#include "game/minigames/maze/Ghost.h"

void GhostBehavior::Awake() {
    ghost = GetComponent<Ghost>();
}

void GhostBehavior::Enable(float seconds) {
    SetEnabled(true);
    CancelPendingEnd();
    _pendingEnd = Invoke([this] { Disable(); }, seconds);
}

void GhostBehavior::Disable() {
    SetEnabled(false);
    CancelPendingEnd();
}

void GhostBehavior::CancelPendingEnd() {
    StopRoutine(_pendingEnd);
    _pendingEnd = 0;
}
